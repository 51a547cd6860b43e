/*
 * Feeds simulated presses, moves, releases and wheel steps to the event system and checks which
 * objects hear of them, and in what order. The tests lay out boxes on the fixture's canvas, queue
 * input with the fixture's helpers or with engine.Post, and compare results once the frame has
 * run. Journals of one test append to the single lines vector, so an expected list fixes the order
 * between objects as well as the events on each. The vector keeps growing within a test, so steps
 * that check their own input alone clear it first.
 */
#include "engine/widgets/event_system.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/event_handlers.h"
#include "engine/widgets/event_trigger.h"
#include "engine/widgets/rect_mask.h"
#include "engine/widgets/ui_frame.h"
#include "tests/engine/widgets/widget_fixture.h"

namespace eng::testing {
namespace {

// Writes every pointer event it receives into a shared journal as
// "<object>.<event>#<finger>", with the movement for drags.
struct Journal : Component,
                 IPointerDownHandler,
                 IPointerUpHandler,
                 IPointerClickHandler,
                 IBeginDragHandler,
                 IDragHandler,
                 IEndDragHandler {
  explicit Journal(std::vector<std::string>* lines) : lines_(lines) {}
  // Default stream formatting prints whole floats without a decimal point, so a movement of 14 and
  // 0 reads "(14,0)". The expected strings depend on this.
  void Note(const char* what, const PointerEventData& e, bool withDelta = false) {
    std::ostringstream s;
    s << name() << "." << what << "#" << e.pointerId;
    if (withDelta) s << "(" << e.delta.x << "," << e.delta.y << ")";
    lines_->push_back(s.str());
  }
  void OnPointerDown(PointerEventData& e) override { Note("down", e); }
  void OnPointerUp(PointerEventData& e) override { Note("up", e); }
  void OnPointerClick(PointerEventData& e) override { Note("click", e); }
  void OnBeginDrag(PointerEventData& e) override { Note("begin", e); }
  void OnDrag(PointerEventData& e) override { Note("drag", e, true); }
  void OnEndDrag(PointerEventData& e) override { Note("end", e); }
  // Borrowed, not owned. Journals sharing one vector is what makes the order between different
  // objects visible.
  std::vector<std::string>* lines_;
};

using Lines = std::vector<std::string>;

class EventSystemTest : public WidgetTest {
 protected:
  GameObject* Target(const std::string& name, Rect r, GameObject* parent = nullptr) {
    GameObject* o = Box(name, r, parent);
    o->AddComponent<Journal>(&lines);
    return o;
  }
  Lines lines;
};

TEST_F(EventSystemTest, TwoFingersDragTheirOwnTargetsWithPerEventDeltas) {
  Target("left", {0, 0, 200, 200});
  Target("right", {300, 0, 200, 200});

  Down(0, {50, 50});
  Down(1, {350, 50});
  MoveTo(0, {56, 50});  // still inside the drag threshold: no drag yet
  // This move both begins the drag and is reported as its first step. The delta counts from the
  // previous move, 70 - 56 = 14, not from the press, which would give 20.
  MoveTo(0, {70, 50});
  MoveTo(1, {350, 80});
  MoveTo(0, {72, 47});
  Frame();
  Up(1, {350, 80});
  Up(0, {72, 47});
  Frame();

  // A release reports up, then click, then the end of the drag. The click survives the drag here
  // because the dragged object is also the pressed one and the release lands on it.
  EXPECT_EQ(lines, (Lines{"left.down#0", "right.down#1", "left.begin#0", "left.drag#0(14,0)",
                          "right.begin#1", "right.drag#1(0,30)", "left.drag#0(2,-3)",
                          "right.up#1", "right.click#1", "right.end#1", "left.up#0",
                          "left.click#0", "left.end#0"}));
  // The pointer's data stays readable after the release: it keeps the press position and the last
  // position, and only stops being down.
  const PointerEventData* first = events.Pointer(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->pressPosition, (Vec2{50, 50}));
  EXPECT_EQ(first->position, (Vec2{72, 47}));
  EXPECT_FALSE(first->down);
}

// A pinch reads both fingers' movements in each drag event: a finger that stayed still
// this frame must report none, whatever it did before.
TEST_F(EventSystemTest, AStillFingerReportsNoMovement) {
  GameObject* area = Box("area", {0, 0, 540, 960});
  // Holds the addresses of the event data, not copies, so later reads show each finger's current
  // state. Index 0 is finger 0 because it presses first; a drag before both presses would make
  // at() throw.
  std::vector<const PointerEventData*> held;
  std::vector<std::pair<Vec2, Vec2>> seen;  // both fingers' deltas at each drag
  auto* trigger = area->AddComponent<EventTrigger>();
  trigger->Add(PointerEventType::PointerDown,
               [&](PointerEventData& e) { held.push_back(&e); });
  trigger->Add(PointerEventType::Drag, [&](PointerEventData&) {
    seen.emplace_back(held.at(0)->delta, held.at(1)->delta);
  });

  Down(0, {100, 100});
  Down(1, {300, 100});
  Frame();
  // Finger 0 moves 100 to 80, a delta of -20. In the next frame only finger 1 moves, 300 to 330,
  // and finger 0 must then read 0 instead of its old -20.
  MoveTo(0, {80, 100});
  Frame();
  MoveTo(1, {330, 100});
  Frame();
  EXPECT_EQ(seen, (std::vector<std::pair<Vec2, Vec2>>{{{-20, 0}, {0, 0}}, {{0, 0}, {30, 0}}}));
  Frame();
  EXPECT_EQ(held.at(1)->delta, (Vec2{0, 0})) << "and none in a frame without events";
}

TEST_F(EventSystemTest, ClickNeedsTheReleaseOnTheObjectThatWasPressed) {
  Target("a", {0, 0, 100, 100});
  Target("b", {200, 0, 100, 100});
  struct Case {
    Vec2 press, release;
    Lines expected;
  };
  // Object a spans x from 0 to 100 and b from 200 to 300. The up event goes to the pressed object
  // wherever the release happens, so b hears nothing when the finger lifts over it; only the click
  // depends on the release point.
  const Case cases[] = {
      {{50, 50}, {60, 40}, {"a.down#0", "a.up#0", "a.click#0"}},
      {{50, 50}, {250, 50}, {"a.down#0", "a.up#0"}},        // released over b
      {{50, 50}, {400, 400}, {"a.down#0", "a.up#0"}},       // released over nothing
      {{400, 400}, {50, 50}, {}},                           // pressed over nothing
  };
  for (const Case& c : cases) {
    lines.clear();
    Down(0, c.press);
    Frame();
    Up(0, c.release);  // no move in between: no drag either
    Frame();
    EXPECT_EQ(lines, c.expected) << "press " << c.press.x << " release " << c.release.x;
  }
}

TEST_F(EventSystemTest, RaysFindTheTopmostVisibleTargetAndItsNearestHandler) {
  // The targets overlap and the one made later wins: at (20, 20) holder lies over cover and below,
  // while at (200, 200) holder is out of reach and cover is on top.
  Graphic* below = Target("below", {0, 0, 300, 300})->GetComponent<Graphic>();
  GameObject* group = Box("group", {0, 0, 300, 300}, nullptr, false);
  GameObject* cover = Target("cover", {0, 0, 300, 300}, group);
  GameObject* holder = Target("holder", {0, 0, 100, 100});
  Box("plainChild", {0, 0, 50, 50}, holder);  // no handler: its parent takes the events

  Tap({20, 20});
  EXPECT_EQ(lines, (Lines{"holder.down#0", "holder.up#0", "holder.click#0"}));

  lines.clear();
  Tap({200, 200});
  EXPECT_EQ(lines, (Lines{"cover.down#0", "cover.up#0", "cover.click#0"}));

  lines.clear();
  auto* canvasGroup = group->AddComponent<CanvasGroup>();
  // The flag on the group takes its child cover out of the search, so the ray goes on to the
  // target underneath.
  canvasGroup->SetBlocksRaycasts(false);
  Tap({200, 200});
  EXPECT_EQ(lines, (Lines{"below.down#0", "below.up#0", "below.click#0"}));

  lines.clear();
  // Blocking is switched back on first, so that the inactive cover alone explains why the tap
  // reaches below.
  canvasGroup->SetBlocksRaycasts(true);
  cover->SetActive(false);
  Tap({200, 200});
  EXPECT_EQ(lines, (Lines{"below.down#0", "below.up#0", "below.click#0"}));

  lines.clear();
  // With cover still inactive, below was the last target at this point; once it ignores rays,
  // nobody is left to receive the tap.
  below->SetRaycastTarget(false);
  Tap({200, 200});
  EXPECT_TRUE(lines.empty());
}

TEST_F(EventSystemTest, MasksClipThePointerToTheirRectangle) {
  GameObject* viewport = Box("viewport", {100, 100, 100, 100}, nullptr, false);
  viewport->AddComponent<RectMask>();
  // The position is relative to the viewport at 100, so the child covers 50 to 350 on screen while
  // the mask shows only 100 to 200. The tap at (60, 60) is therefore on the child but clipped
  // away.
  Target("inside", {-50, -50, 300, 300}, viewport);  // reaches past the mask on all sides

  Tap({150, 150});
  Tap({60, 60});  // on the child, outside the mask
  EXPECT_EQ(lines, (Lines{"inside.down#0", "inside.up#0", "inside.click#0"}));
}

TEST_F(EventSystemTest, ADragTakenByAnAncestorReleasesThePressedButton) {
  GameObject* pager = Target("pager", {0, 0, 400, 200});
  // The button takes the press, so the pager's journal has no down. The button does not handle
  // drags, so those go up to the pager.
  GameObject* buttonObject = Box("button", {10, 10, 100, 100}, pager);
  auto* button = buttonObject->AddComponent<Button>();
  int clicks = 0;
  button->onClick().AddListener([&] { ++clicks; });

  Down(0, {50, 50});
  Frame();
  EXPECT_TRUE(button->isPressed());
  MoveTo(0, {80, 50});
  Frame();
  EXPECT_FALSE(button->isPressed()) << "the swipe took the press away";
  // The release is back inside the button, which spans 10 to 110, so the missing click comes from
  // the drag and not from the position. During a drag, a release at a new point is reported as one
  // more step: 52 - 80 = -28.
  Up(0, {52, 50});
  Frame();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(lines, (Lines{"pager.begin#0", "pager.drag#0(30,0)", "pager.drag#0(-28,0)",
                          "pager.end#0"}));

  // The lost press must not outlive its gesture: the next tap clicks as usual.
  Tap({50, 50});
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ButtonsInsideANonInteractableGroupDoNotClick) {
  GameObject* outer = Box("outer", {0, 0, 300, 300}, nullptr, false);
  auto* outerGroup = outer->AddComponent<CanvasGroup>();
  GameObject* inner = Box("inner", {0, 0, 300, 300}, outer, false);
  // The inner group keeps its default settings, so the test shows that an outer group's switch
  // reaches through it to the button.
  inner->AddComponent<CanvasGroup>();
  GameObject* buttonObject = Box("button", {0, 0, 100, 100}, inner);
  auto* button = buttonObject->AddComponent<Button>();
  auto* graphic = buttonObject->GetComponent<Graphic>();
  int clicks = 0;
  button->onClick().AddListener([&] { ++clicks; });

  // Press and release run in separate frames so that the pressed tint can be read in between.
  Down(0, {50, 50});
  Frame();
  EXPECT_EQ(graphic->stateTint(), button->pressedColor());
  Up(0, {50, 50});
  Frame();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(graphic->stateTint(), button->normalColor());

  outerGroup->SetInteractable(false);
  Tap({50, 50});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(graphic->stateTint(), button->disabledColor());
  EXPECT_EQ(graphic->color(), Color::White()) << "the tint leaves the colour alone";

  // The group is switched on again before the button is switched off, so each switch is shown to
  // block clicks by itself.
  outerGroup->SetInteractable(true);
  button->SetInteractable(false);
  Tap({50, 50});
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, EventTriggerPassesOnlyItsKindsAndHandsOverTheEventData) {
  GameObject* buttonObject = Box("button", {0, 0, 200, 200});
  auto* button = buttonObject->AddComponent<Button>();
  int clicks = 0;
  button->onClick().AddListener([&] { ++clicks; });
  // The trigger registers only for presses. The press stops at face, while the click finds no
  // taker there and climbs to the button, so the two events may end on different objects.
  GameObject* face = Box("face", {0, 0, 100, 100}, buttonObject);
  auto* trigger = face->AddComponent<EventTrigger>();
  std::vector<Vec2> downs;
  trigger->Add(PointerEventType::PointerDown,
               [&](PointerEventData& e) { downs.push_back(e.pressPosition); });

  Tap({40, 30});
  EXPECT_EQ(downs, (std::vector<Vec2>{{40, 30}}));
  EXPECT_EQ(clicks, 1) << "the click goes past the trigger to the button";
}

TEST_F(EventSystemTest, AHandlerMayDestroyItsObjectMidGesture) {
  GameObject* doomed = Box("doomed", {0, 0, 100, 100});
  auto* trigger = doomed->AddComponent<EventTrigger>();
  int ups = 0;
  // The object, and with it the trigger whose callback is running, is gone when this returns. The
  // event system must then drop the press: no up is delivered and pointerPress() reads null
  // instead of pointing at the destroyed object.
  trigger->Add(PointerEventType::PointerDown,
               [&](PointerEventData&) { engine.DestroyImmediate(doomed); });
  trigger->Add(PointerEventType::PointerUp, [&](PointerEventData&) { ++ups; });

  Tap({50, 50});
  EXPECT_EQ(ups, 0);
  EXPECT_EQ(events.Pointer(0)->pointerPress(), nullptr);
}

// The pointer events of a frame share one prepared frame, until a handler changes
// something the frame is built from.
TEST_F(EventSystemTest, PointerEventsReuseThePreparedFrameUntilSomethingChanges) {
  GameObject* a = Target("a", {0, 0, 100, 100});
  Target("b", {200, 0, 100, 100});
  UiFrame::Prepare(engine);  // as the draw pass does at the end of each frame
  // Taken after preparing, so building the two targets does not count. The journals only write to
  // a vector, which the frame is not built from, so presses and even a drag must leave the count
  // as it is.
  const auto builds = UiFrame::BuildCount();
  Down(0, {50, 50});
  Up(0, {50, 50});
  Down(1, {250, 50});
  MoveTo(1, {290, 50});
  Up(1, {290, 50});
  Frame();
  EXPECT_EQ(UiFrame::BuildCount(), builds) << "nothing changed since the last frame";

  GameObject* lid = Target("lid", {0, 0, 100, 100});  // drawn over a, shown by a's press
  lid->SetActive(false);
  a->AddComponent<EventTrigger>()->Add(PointerEventType::PointerDown,
                                       [&](PointerEventData&) { lid->SetActive(true); });
  lines.clear();
  // Press and release are handled in the same frame. The press handler shows the lid, so the
  // release must already see it on top; reusing the earlier prepared frame would wrongly give a
  // click on a.
  Down(0, {50, 50});
  Up(0, {50, 50});
  Frame();
  EXPECT_EQ(lines, (Lines{"a.down#0", "a.up#0"})) << "no click: the release lands on the lid";
  lid->SetActive(false);
  Down(0, {50, 50});
  // The press shows the lid again, but by the release it sits at x = 400, away from the point, so
  // a is hit and clicked.
  lid->transform().SetAnchoredPosition({400, 0});
  Up(0, {50, 50});
  Frame();
  EXPECT_EQ(lines.back(), "a.click#0");
}

// The desktop's right and middle buttons press and drag like a finger but never click:
// a right drag over the board must not also press a button under it.
TEST_F(EventSystemTest, OnlyThePrimaryButtonClicksAndEveryEventKnowsItsButton) {
  Target("a", {0, 0, 100, 100});
  std::vector<PointerButton> buttons;
  GameObject* b = Box("b", {200, 0, 100, 100});
  b->AddComponent<EventTrigger>()->Add(PointerEventType::PointerDown,
                                       [&](PointerEventData& e) { buttons.push_back(e.button); });
  for (PointerButton button : {PointerButton::Secondary, PointerButton::Middle, PointerButton::Primary}) {
    // Posted directly in order to name the button. Each round presses and releases on the same
    // spot, so a missing click can only come from the button used.
    engine.Post(PointerEvent{0, PointerPhase::Down, {50, 50}, button});
    engine.Post(PointerEvent{0, PointerPhase::Up, {50, 50}, button});
    engine.Post(PointerEvent{0, PointerPhase::Down, {250, 50}, button});
    engine.Post(PointerEvent{0, PointerPhase::Up, {250, 50}, button});
    Frame();
  }
  EXPECT_EQ(lines, (Lines{"a.down#0", "a.up#0", "a.down#0", "a.up#0", "a.down#0", "a.up#0", "a.click#0"}));
  EXPECT_EQ(buttons, (std::vector<PointerButton>{PointerButton::Secondary, PointerButton::Middle,
                                                 PointerButton::Primary}));
}

TEST_F(EventSystemTest, TheWheelScrollsTheNearestScrollHandlerUnderThePoint) {
  GameObject* area = Box("area", {0, 0, 300, 300});
  Box("cell", {10, 10, 50, 50}, area);  // hit first; the scroll goes on to its parent
  Box("elsewhere", {400, 400, 50, 50});
  std::vector<std::pair<Vec2, float>> scrolls;
  area->AddComponent<EventTrigger>()->Add(PointerEventType::Scroll, [&](PointerEventData& e) {
    scrolls.emplace_back(e.position, e.scrollSteps);
  });
  // The steps posted in one frame arrive one by one, in order and not summed. Fractions and signs
  // are kept: 1.5 over the cell reaches area, and -2 hits area directly.
  engine.Post(WheelEvent{{20, 30}, 1.5f});
  engine.Post(WheelEvent{{420, 420}, 1});  // over another object: nobody scrolls
  engine.Post(WheelEvent{{200, 100}, -2});
  Frame();
  EXPECT_EQ(scrolls, (std::vector<std::pair<Vec2, float>>{{{20, 30}, 1.5f}, {{200, 100}, -2.0f}}));
}

}  // namespace
}  // namespace eng::testing
