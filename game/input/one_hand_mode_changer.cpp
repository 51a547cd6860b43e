/*
 * Blends the listed controls between two stored layouts from one progress number, which comes from
 * a state name and a time running from 0 to 1. SetUp and ModeChange pick the state, Update moves
 * the time on, and every change ends in ApplyLayout, which writes the transforms.
 */
#include "game/input/one_hand_mode_changer.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/rect_transform.h"
#include "engine/widgets/canvas_group.h"

namespace Gridlo {
namespace {

constexpr const char* kForward = "PlayForward";
constexpr const char* kBackward = "PlayBackward";

float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

}  // namespace

void OneHandModeChanger::SetUp(bool oneHandMode) {
  useOneHandMode = oneHandMode;
  // The layout of the setting at once, whatever the last stage left.
  state = oneHandMode ? kForward : "";
  normalizedTime = 1.0f;
  ApplyLayout();
}

void OneHandModeChanger::ModeChange(bool oneHandMode) {
  if (oneHandMode == useOneHandMode) return;
  useOneHandMode = oneHandMode;
  const float t = normalizedTime;
  // A switch broken off at 0.3 starts the other state at 0.7, and both give the same layout
  // progress, so nothing jumps. After an ended switch the new one starts at 0.
  Play(oneHandMode ? kForward : kBackward, t < 1.0f ? 1.0f - t : 0.0f);
}

void OneHandModeChanger::Play(const std::string& name, float from) {
  state = name;
  normalizedTime = std::clamp(from, 0.0f, 1.0f);
  ApplyLayout();
}

void OneHandModeChanger::Update() {
  if (state.empty() || normalizedTime >= 1.0f) return;
  // A duration of zero or less finishes the switch in one frame instead of dividing by zero.
  const float step = duration > 0 ? eng::Time::deltaTime() / duration : 1.0f;
  normalizedTime = std::min(1.0f, normalizedTime + step);
  ApplyLayout();
}

float OneHandModeChanger::LayoutProgress() const {
  if (state == kForward) return normalizedTime;
  if (state == kBackward) return 1.0f - normalizedTime;
  return 0.0f;
}

void OneHandModeChanger::ApplyLayout() {
  const float p = Smooth(LayoutProgress());
  for (const Part& part : parts) {
    if (!part.transform) continue;
    part.transform->SetAnchoredPosition(eng::Lerp(part.twoHandPosition, part.oneHandPosition, p));
    const float s = part.twoHandScale + (part.oneHandScale - part.twoHandScale) * p;
    part.transform->SetLocalScale({s, s, 1.0f});
  }
  if (oneHandOnly) oneHandOnly->SetInteractable(LayoutProgress() >= 1.0f);
}

}  // namespace Gridlo
