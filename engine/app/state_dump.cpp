#include "engine/app/state_dump.h"

#include <unordered_map>
#include <variant>

#include "engine/core/log.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/later_files.h"
#include "engine/platform/preference_store.h"
#include "engine/widgets/button.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/text.h"
#include "engine/widgets/ui_frame.h"

namespace eng {
namespace {

using Json = nlohmann::ordered_json;

// The top edge in bottom-left coordinates becomes y: on a screen 960 high, a rectangle whose yMax
// is 300 is reported at y 660.
Json WindowRect(const GameObject& object, float screenHeight) {
  const Rect r = object.transform().ScreenBounds();
  return {{"x", r.x}, {"y", screenHeight - r.yMax()}, {"width", r.width}, {"height", r.height}};
}

bool IsSelfOrInside(const GameObject& object, const GameObject& root) {
  return &object == &root || object.IsChildOf(root);
}

// How the prepared frame shows each widget: drawn alpha and whether rays reach it.
class FrameView {
 public:
  // The map points at entries held by frame_, so it is good only while they stay where they are.
  // It saves searching the whole frame for each widget.
  explicit FrameView(Engine& engine) : frame_(UiFrame::Prepare(engine)) {
    for (const UiEntry& entry : frame_.entries()) byGraphic_.emplace(entry.graphic, &entry);
  }

  // Canvas groups times the colour's own alpha; 0 for a graphic no canvas draws.
  float Alpha(const Graphic* graphic) const {
    const UiEntry* entry = Find(graphic);
    return entry ? entry->alpha * graphic->drawColor().a : 0.0f;
  }

  bool RayReaches(const UiEntry& entry) const {
    if (!entry.blocksRaycasts || !entry.graphic->raycastTarget()) return false;
    // A negative index means the entry has no clip. A clip without width or height leaves no area
    // for a ray to hit.
    if (entry.clip < 0) return true;
    const Rect& clip = frame_.clips()[static_cast<std::size_t>(entry.clip)].screen;
    return clip.width > 0 && clip.height > 0;
  }
  bool RayReaches(const Graphic* graphic) const {
    const UiEntry* entry = Find(graphic);
    return entry && RayReaches(*entry);
  }
  // Whether any graphic of the object's subtree catches rays (a button's face or label).
  bool RayReachesInside(const GameObject& object) const {
    // The whole subtree is searched because a label can catch the touch even when the button's own
    // face does not.
    for (const UiEntry& entry : frame_.entries())
      if (IsSelfOrInside(entry.graphic->gameObject(), object) && RayReaches(entry)) return true;
    return false;
  }
  // Whether a tap at the object's centre lands on it rather than on something above it.
  bool TopmostAtCentre(const GameObject& object) const {
    // The hit may be a child of the object, such as its label, and that still counts as landing on
    // it.
    const Graphic* hit = frame_.Raycast(object.transform().ScreenBounds().center());
    return hit && IsSelfOrInside(hit->gameObject(), object);
  }

 private:
  const UiEntry* Find(const Graphic* graphic) const {
    if (!graphic) return nullptr;
    auto it = byGraphic_.find(graphic);
    return it == byGraphic_.end() ? nullptr : it->second;
  }

  UiFrame frame_;
  std::unordered_map<const Graphic*, const UiEntry*> byGraphic_;
};

// Below 1/255 nothing shows on screen.
bool Shows(float alpha) { return alpha >= 1.0f / 255.0f; }

Json DescribeButtons(Engine& engine, const FrameView& view, float screenHeight) {
  Json buttons = Json::array();
  for (Button* button : engine.FindObjectsOfType<Button>()) {
    if (!button->isActiveAndEnabled()) continue;
    const GameObject& object = button->gameObject();
    const float alpha = view.Alpha(button->targetGraphic());
    const bool takesTouches = button->IsInteractable() && view.RayReachesInside(object);
    Json b{{"name", button->name()},
           {"rect", WindowRect(object, screenHeight)},
           {"interactable", button->IsInteractable()},
           {"alpha", alpha},
           {"visible", Shows(alpha)},
           {"takesTouches", takesTouches},
           {"topmostAtCentre", takesTouches && view.TopmostAtCentre(object)}};
    if (Text* label = object.GetComponentInChildren<Text>()) {
      b["text"] = label->text();
      b["lines"] = label->lineCount();
    }
    buttons.push_back(std::move(b));
  }
  return buttons;
}

// Texts faded out are still listed, with alpha 0 and "visible" false: a tester waiting
// for a line to fade in looks for it by name, and a missing entry would read as a
// missing object.
Json DescribeTexts(Engine& engine, const FrameView& view, float screenHeight) {
  Json texts = Json::array();
  for (Text* text : engine.FindObjectsOfType<Text>()) {
    if (!text->isActiveAndEnabled()) continue;
    const float alpha = view.Alpha(text);
    texts.push_back({{"name", text->name()},
                     {"rect", WindowRect(text->gameObject(), screenHeight)},
                     {"text", text->text()},
                     {"lines", text->lineCount()},
                     {"alpha", alpha},
                     {"visible", Shows(alpha)},
                     {"takesTouches", view.RayReaches(text)}});
  }
  return texts;
}

}  // namespace

Json DescribeEngineState(Engine& engine) {
  const float screenHeight = engine.ScreenSize().y;
  Json state;
  state["frame"] = engine.FrameCount();
  state["time"] = engine.Time();
  state["paused"] = engine.paused();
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

  // Files that come after the start (the browser's later packs): which were asked for.
  if (const LaterFiles& later = LaterFiles::Shared(); !later.Empty()) {
    state["laterFiles"] = {{"here", later.PacksAsked(LaterState::Here)},
                           {"coming", later.PacksAsked(LaterState::Coming)},
                           {"failed", later.PacksAsked(LaterState::Failed)},
                           {"waiters", later.WaiterCount()}};
  }

  const FrameView view(engine);
  state["buttons"] = DescribeButtons(engine, view, screenHeight);
  state["texts"] = DescribeTexts(engine, view, screenHeight);
  return state;
}

std::string StateDumpText(const Json& state) {
  // Indents by two spaces and leaves non-ASCII letters unescaped, so Korean or Japanese labels
  // stay readable. The replace handler matters because the library's default one throws on invalid
  // UTF-8.
  return state.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

Status WriteStateDump(const std::filesystem::path& file, const Json& state) {
  return AtomicFile::Write(file, StateDumpText(state));
}

}  // namespace eng
