#include "engine/app/state_dump.h"

#include <variant>

#include "engine/core/log.h"
#include "engine/platform/preference_store.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

namespace eng {
namespace {

using Json = nlohmann::ordered_json;

Json WindowRect(const GameObject& object, float screenHeight) {
  const Rect r = object.transform().ScreenBounds();
  return {{"x", r.x}, {"y", screenHeight - r.yMax()}, {"width", r.width}, {"height", r.height}};
}

}  // namespace

Json DescribeEngineState(Engine& engine) {
  const float screenHeight = engine.ScreenSize().y;
  Json state;
  state["frame"] = engine.FrameCount();
  state["time"] = engine.Time();
  state["screen"] = {{"width", engine.ScreenSize().x}, {"height", screenHeight}};

  Json preferences = Json::object();
  for (const auto& [key, value] : PreferenceStore::Shared().All()) {
    if (const auto* i = std::get_if<std::int32_t>(&value))
      preferences[key] = *i;
    else
      preferences[key] = std::get<std::string>(value);
  }
  state["preferences"] = std::move(preferences);

  Json problems = Json::array();
  for (const auto& entry : Log::RecentProblems())
    problems.push_back({{"level", LevelName(entry.level)}, {"message", entry.message}});
  state["log"] = std::move(problems);

  Json buttons = Json::array();
  for (Button* button : engine.FindObjectsOfType<Button>()) {
    if (!button->isActiveAndEnabled()) continue;
    Json b{{"name", button->name()},
           {"rect", WindowRect(button->gameObject(), screenHeight)},
           {"interactable", button->IsInteractable()}};
    if (Text* label = button->gameObject().GetComponentInChildren<Text>()) b["text"] = label->text();
    buttons.push_back(std::move(b));
  }
  state["buttons"] = std::move(buttons);

  Json texts = Json::array();
  for (Text* text : engine.FindObjectsOfType<Text>()) {
    if (!text->isActiveAndEnabled()) continue;
    texts.push_back({{"name", text->name()},
                     {"rect", WindowRect(text->gameObject(), screenHeight)},
                     {"text", text->text()}});
  }
  state["texts"] = std::move(texts);
  return state;
}

}  // namespace eng
