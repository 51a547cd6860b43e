// Switches the pad's controls between the two-hand layout (pad on the left, O and X on the
// right, both marking) and the one-hand layout (pad on the right with its centre button, O
// and X only choosing the tool) with an animation. The animation has two states,
// "PlayForward" (to one-hand) and "PlayBackward" (to two-hand); an interrupted switch
// starts the other state from the mirrored point, so the controls reverse where they are.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/vec.h"

namespace eng {
class CanvasGroup;
class RectTransform;
}  // namespace eng

namespace Gridlo {

class OneHandModeChanger : public eng::Component {
 public:
  // One control's place in each layout; set in the scene.
  struct Part {
    eng::RectTransform* transform = nullptr;
    eng::Vec2 twoHandPosition;
    eng::Vec2 oneHandPosition;
    float twoHandScale = 1.0f;
    float oneHandScale = 1.0f;
  };
  std::vector<Part> parts;
  // Takes touches only in the one-hand layout (the centre button).
  eng::CanvasGroup* oneHandOnly = nullptr;
  float duration = 0.3f;

  // At every stage start: the layout of the stored setting, at once.
  void SetUp(bool oneHandMode);
  // The setting changed in the settings panel: animate to it.
  void ModeChange(bool oneHandMode);

  void Update() override;

  // "PlayForward", "PlayBackward" or "" (the two-hand layout at rest), and how far along it
  // is (0 to 1; at 1 it has ended).
  const std::string& CurrentState() const { return state; }
  float NormalizedTime() const { return normalizedTime; }
  // 0 two-hand, 1 one-hand.
  float LayoutProgress() const;
  bool UseOneHandMode() const { return useOneHandMode; }

 private:
  void Play(const std::string& name, float from);
  void ApplyLayout();

  bool useOneHandMode = false;
  std::string state;
  float normalizedTime = 1.0f;
};

}  // namespace Gridlo
