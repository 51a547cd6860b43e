// A pause during a held drag must drop the stroke: the widgets under the finger hear a
// cancel and never an up, a click or an end of drag, whether the pause comes from the
// window or from a headless script.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/automation_script.h"
#include "engine/app/script_runner.h"
#include "engine/core/rect.h"
#include "engine/platform/sdl_events.h"
#include "engine/widgets/button.h"
#include "engine/widgets/event_trigger.h"
#include "engine/widgets/paged_scroller.h"
#include "tests/engine/widgets/widget_fixture.h"

namespace eng::testing {
namespace {

using Lines = std::vector<std::string>;

// Handlers append to lines in the order the events arrive, so one comparison checks which kinds
// were heard, their order and that nothing came after the cancel.
class PointerCancelTest : public WidgetTest {
 protected:
  // A drawing area that journals every kind it can receive.
  void MakeArea() {
    // The area covers the whole 540 x 960 screen, so each point used in the drags lies on it.
    GameObject* area = Box("area", {0, 0, 540, 960});
    auto* trigger = area->AddComponent<EventTrigger>();
    const std::pair<PointerEventType, const char*> kinds[] = {
        {PointerEventType::PointerDown, "down"},   {PointerEventType::PointerUp, "up"},
        {PointerEventType::PointerClick, "click"}, {PointerEventType::BeginDrag, "begin"},
        {PointerEventType::Drag, "drag"},          {PointerEventType::EndDrag, "end"},
        {PointerEventType::PointerCancel, "cancel"}};
    // The name pointers are captured by value and point at string literals, so the handlers may
    // use them after this table is gone.
    for (const auto& [kind, name] : kinds)
      trigger->Add(kind, [this, name](PointerEventData& e) {
        // The " held" suffix records e.down at delivery: the expected "cancel#0" without it means
        // the press is already cleared when the cancel is heard.
        lines.push_back(std::string(name) + "#" + std::to_string(e.pointerId) + (e.down ? " held" : ""));
      });
  }
  Lines lines;
};

// SDL_Event is a union, so the type decides whether the position goes into the motion or the
// button member.
SDL_Event Mouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

// The type is the first field of each union member, so setting it through window also sets what is
// read as e.type.
SDL_Event Window(Uint8 what) {
  SDL_Event e{};
  e.window.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

TEST_F(PointerCancelTest, LosingTheWindowDuringADragCancelsIt) {
  MakeArea();
  SdlEventTranslator translator;
  const ViewMetrics view{{540, 960}, {540, 960}};
  const auto feed = [&](const SDL_Event& event) {
    // One SDL event may give several input events; they are all posted before the single frame
    // that delivers them.
    for (const InputEvent& e : translator.Translate(event, view)) engine.Post(e);
    Frame();
  };
  feed(Mouse(SDL_MOUSEBUTTONDOWN, 100, 500));
  feed(Mouse(SDL_MOUSEMOTION, 160, 500));
  feed(Window(SDL_WINDOWEVENT_FOCUS_LOST));
  EXPECT_TRUE(engine.paused());
  EXPECT_EQ(engine.input().touchCount(), 0u);
  // The touch count is already zero here, so this lift must add no "up", "click" or "end" line.
  feed(Mouse(SDL_MOUSEBUTTONUP, 160, 500));
  feed(Window(SDL_WINDOWEVENT_FOCUS_GAINED));

  EXPECT_EQ(lines, (Lines{"down#0 held", "begin#0 held", "drag#0 held", "cancel#0"}));
}

TEST_F(PointerCancelTest, AScriptedPauseDuringADragCancelsIt) {
  MakeArea();
  auto commands = script::Parse("down 0 100 500\nmove 0 160 500\npause\nup 0 160 500\nresume\n");
  ASSERT_TRUE(commands.ok());
  ScriptRunner runner(commands.value(), 960, {});
  // The runner acts before each frame and its result ends the loop; the cap of 100 keeps a script
  // that never finishes from hanging the test.
  for (int frames = 0; runner.BeforeFrame(engine) && frames < 100; ++frames) Frame();

  EXPECT_EQ(lines, (Lines{"down#0 held", "begin#0 held", "drag#0 held", "cancel#0"}));
  EXPECT_FALSE(engine.paused()) << "the script resumed";
}

TEST_F(PointerCancelTest, ACancelledPressReleasesTheButtonWithoutAClick) {
  auto* button = Box("button", {0, 0, 200, 200})->AddComponent<Button>();
  int clicks = 0;
  button->onClick().AddListener([&] { ++clicks; });
  Down(0, {50, 50});
  Frame();
  ASSERT_TRUE(button->isPressed());
  // The cancel and the lift land in the same frame at the pressed point, where a lift alone could
  // count as a click.
  Finger(0, PointerPhase::Cancel, {50, 50});
  Up(0, {50, 50});  // a late lift of the same finger changes nothing
  Frame();
  EXPECT_FALSE(button->isPressed());
  EXPECT_EQ(clicks, 0);
}

TEST_F(PointerCancelTest, ACancelledSwipeReturnsThePagerToItsPage) {
  GameObject* viewport = Box("viewport", {0, 0, 540, 960});
  auto* pager = viewport->AddComponent<PagedScroller>();
  GameObject* content = Box("content", {0, 0, 1620, 960}, viewport, false);
  for (int i = 0; i < 3; ++i) Box("page" + std::to_string(i), {540.0f * static_cast<float>(i), 0, 540, 960}, content, false);
  pager->SetUp(content->transform(), 0);
  // With no snap time the content is back in place after one frame, which allows the exact
  // comparison with start.
  pager->SetSnapDuration(0);
  Frame();
  const float start = content->transform().anchoredPosition().x;

  Down(0, {400, 500});
  // A swipe of 300 units is more than half of a 540 page, so staying on page 0 is not just the
  // result of a tiny movement.
  MoveTo(0, {100, 500});
  Frame();
  ASSERT_TRUE(pager->isDragging());
  Finger(0, PointerPhase::Cancel, {100, 500});
  Frame();
  EXPECT_FALSE(pager->isDragging());
  EXPECT_EQ(pager->currentPage(), 0);
  EXPECT_EQ(content->transform().anchoredPosition().x, start);
}

}  // namespace
}  // namespace eng::testing
