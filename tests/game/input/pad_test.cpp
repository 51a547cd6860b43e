/*
 * Tests input that does not come from touching the board: the held direction pad, keyboard
 * shortcuts, wheel zoom and the switch to the one-hand layout. The first tests call plain
 * functions with numbers. The later ones build a pad, a board and a cursor in a scene and drive
 * them through engine frames, reading the cursor from the board's LastTouchIndex. Presses are
 * followed through to their release, including releases forced by hiding an object or pausing the
 * app.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/engine_audio.h"
#include "engine/core/rect_transform.h"
#include "game/board/gridlo_checker.h"
#include "game/input/gridlo_controller.h"
#include "game/board/gridlo_renderer.h"
#include "game/board/logic_group_controller.h"
#include "game/input/board_keys.h"
#include "game/input/keyboard_controller.h"
#include "game/input/one_hand_mode_changer.h"
#include "game/input/pad_controller.h"
#include "game/input/pad_event.h"
#include "game/input/pad_repeat.h"
#include "game/input/press_checker.h"
#include "game/input/selected_cell_grid.h"
#include "game/input/wheel_zoom.h"
#include "tests/game/catalogue/catalogue_fixture.h"

namespace Gridlo {
namespace {

// Columns run from 0 to 4 and rows from 0 to 9, with Up raising the row. The stale cursor (12, 30)
// fits wrapping first and stepping after: 12 becomes 2 and then 1 to the left, and 30 becomes 0.
TEST(PadRepeatTest, CursorStepsWrapAtEveryEdge) {
  struct Case {
    CellIndex from;
    PadDir dir;
    CellIndex to;
  };
  const Case cases[] = {
      {{4, 2}, PadDir::Right, {0, 2}}, {{0, 2}, PadDir::Left, {4, 2}}, {{1, 9}, PadDir::Up, {1, 0}},
      {{1, 0}, PadDir::Down, {1, 9}},  {{2, 3}, PadDir::Right, {3, 3}}, {{2, 3}, PadDir::Up, {2, 4}},
      {{12, 30}, PadDir::Left, {1, 0}},  // left over from a bigger board: back inside
  };
  for (const Case& c : cases)
    EXPECT_EQ(StepCursor(c.from, c.dir, 5, 10), c.to) << c.from.x << "," << c.from.y << " dir " << static_cast<int>(c.dir);
}

// A stall of a whole second gives one step, not a burst of five over the next frames.
TEST(PadRepeatTest, ALongFrameStepsOnceAndLeavesNoBacklog) {
  // Carries time over from one call to the next, so the caller has to keep it for as long as the
  // press lasts.
  float gathered = 0;
  EXPECT_FALSE(AdvancePadRepeat(0.3, 0.3f, gathered)) << "not strictly past the first delay";
  EXPECT_TRUE(AdvancePadRepeat(1.3, 1.0f, gathered));
  EXPECT_LT(gathered, MOVE_DELAY);
  EXPECT_FALSE(AdvancePadRepeat(1.32, 1.0f / 60, gathered));
  // A frame time that is not a number must not get into the sum: it would stay there, and every
  // later comparison with it would be false.
  float broken = 0;
  EXPECT_FALSE(AdvancePadRepeat(0.5, std::nanf(""), broken));
  EXPECT_FALSE(std::isnan(broken));
}

TEST(BoardKeysTest, KeysMapToTheControlsTheyPress) {
  using eng::Key;
  // Ctrl and Cmd both give undo on Z, and Shift with Ctrl turns it into redo. A modifier without a
  // shortcut of its own blocks the key, so Ctrl+X does not mark a cell as plain X would.
  const eng::KeyModifiers none, ctrl{.ctrl = true}, ctrlShift{.shift = true, .ctrl = true}, cmd{.gui = true};
  struct Case {
    Key key;
    eng::KeyModifiers modifiers;
    BoardKey expected;
  };
  const Case cases[] = {
      {Key::Left, none, BoardKey::Left},    {Key::Up, none, BoardKey::Up},       {Key::Z, none, BoardKey::O},
      {Key::Space, none, BoardKey::O},      {Key::X, none, BoardKey::X},         {Key::Return, none, BoardKey::Center},
      {Key::KeypadEnter, none, BoardKey::Center}, {Key::H, none, BoardKey::Hint}, {Key::Z, ctrl, BoardKey::Undo},
      {Key::Z, cmd, BoardKey::Undo},        {Key::Y, ctrl, BoardKey::Redo},      {Key::Z, ctrlShift, BoardKey::Redo},
      {Key::X, ctrl, BoardKey::None},       {Key::Y, none, BoardKey::None},      {Key::Back, none, BoardKey::None},
      {Key::Left, {.alt = true}, BoardKey::None},
  };
  for (const Case& c : cases) EXPECT_EQ(MapBoardKey(c.key, c.modifiers), c.expected) << eng::KeyName(c.key);
}

// Scales are clamped: three notches up from 1.9 stop at 2, and ten down from 1.2 stop at 1. A
// scale that is not a number counts as the lower limit, and such a wheel value changes nothing.
// For the pivot, a distance of 50 from the pointer at scale 1 becomes 100 at scale 2, so it moves
// from x = 100 to 150 - 100 = 50.
TEST(WheelZoomTest, ZoomsWithinTheLimitsAroundThePointer) {
  EXPECT_FLOAT_EQ(WheelZoomScale(1.0f, 1, 1, 2), WHEEL_ZOOM_FACTOR);
  EXPECT_FLOAT_EQ(WheelZoomScale(1.9f, 3, 1, 2), 2.0f);
  EXPECT_FLOAT_EQ(WheelZoomScale(1.2f, -10, 1, 2), 1.0f);
  EXPECT_FLOAT_EQ(WheelZoomScale(std::nanf(""), 1, 1, 2), WHEEL_ZOOM_FACTOR);
  EXPECT_FLOAT_EQ(WheelZoomScale(1.5f, std::nanf(""), 1, 2), 1.5f);
  // The point under the pointer stays put: the content's pivot moves away from it.
  EXPECT_EQ(ZoomAroundPoint({100, 100}, {150, 100}, 1, 2), (eng::Vec2{50, 100}));
  EXPECT_EQ(ZoomAroundPoint({100, 100}, {100, 100}, 1, 2), (eng::Vec2{100, 100}));
  EXPECT_EQ(ZoomAroundPoint({100, 100}, {150, 100}, 0, 2), (eng::Vec2{100, 100})) << "no zero division";
}

// A held direction on the real pad at three frame rates: the repeats come at the same
// game times (about 0.5, 0.7 and 0.9 s after the press), each within one frame.
class PadTimingTest : public testing::CatalogueFixture {
 protected:
  void SetUp() override {
    CatalogueFixture::SetUp();
    WriteTwoChapters();
    GridloMgr& catalogue = StartManager();
    catalogue.SetActiveStageInfo(catalogue.StageInfos().at(7));  // 10 x 15
    board = scene.CreateObject("Board")->AddComponent<GridloController>();
    catalogue.gridloController = board;
    board->logicGroupController = scene.CreateObject("Clues")->AddComponent<LogicGroupController>();
    board->gridloChecker = scene.CreateObject("Cells")->AddComponent<GridloChecker>();  // no board: nothing to save
    board->gridloRenderer = scene.CreateObject("Picture")->AddComponent<GridloRenderer>();
    pad = scene.CreateObject("Pad")->AddComponent<PadController>();
    pad->gridloController = board;
    pad->selectedCellGrid = scene.CreateObject("CursorFrame")->AddComponent<SelectedCellGrid>();
    pad->selectedCellGrid->Initialize();
    pad->oButtonPressChecker = scene.CreateObject("PadO")->AddComponent<PressChecker>();
    pad->xButtonPressChecker = scene.CreateObject("PadX")->AddComponent<PressChecker>();
    pad->SetUp({catalogue.Width(), catalogue.Height(), catalogue.CellSize(), false});
    right = scene.CreateObject("PadRight")->AddComponent<PadEvent>();
    right->padDir = PadDir::Right;
  }

  // Holds Right for the given time and returns when the cursor moved, in seconds after the press.
  // Moves are noticed by comparing the cursor after each frame, so a time can be up to one frame
  // late, and two steps within one frame would count as one.
  std::vector<double> StepTimes(float frameRate, double holdSeconds) {
    // Each run starts from the same cell, so the caller can check the final column as well as the
    // times.
    board->LastTouchIndex = {0, 0};
    const float dt = 1.0f / frameRate;
    engine.Frame(dt);
    const double pressedAt = engine.Time();
    pad->PadButtonDown(right);
    std::vector<double> times;
    CellIndex last = board->LastTouchIndex;
    while (engine.Time() - pressedAt < holdSeconds) {
      engine.Frame(dt);
      if (!(board->LastTouchIndex == last)) times.push_back(engine.Time() - pressedAt);
      last = board->LastTouchIndex;
    }
    // Without the release the direction would still be held when the next frame rate is tried.
    pad->PadButtonUp(right);
    return times;
  }

  eng::EngineAudio audio{engine, {eng::AudioBackend::Simulated, {}}};
  GridloController* board = nullptr;
  PadController* pad = nullptr;
  PadEvent* right = nullptr;
};

// The first step comes at 0.5 s and the others 0.2 s apart, so a hold of one second ends before a
// fourth at 1.1 s. The press itself moves nothing: three steps end in column 3.
TEST_F(PadTimingTest, RepeatsComeAtTheSameGameTimesAt30_60And144FramesASecond) {
  for (float rate : {30.0f, 60.0f, 144.0f}) {
    SCOPED_TRACE(rate);
    const std::vector<double> times = StepTimes(rate, 1.0);
    ASSERT_EQ(times.size(), 3u);
    const double expected[] = {0.5, 0.7, 0.9};
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_GE(times[i], expected[i] - 1e-3) << i;
      // At 30 frames a second the first step may be seen as late as about 0.534 s; the extra
      // thousandth absorbs rounding in the summed frame times.
      EXPECT_LE(times[i], expected[i] + 1.0 / static_cast<double>(rate) + 1e-3) << i;
    }
    EXPECT_EQ(board->LastTouchIndex, (CellIndex{3, 0}));
  }
}

TEST_F(PadTimingTest, TheNewestDirectionWinsAndReleasingAnOlderOneChangesNothing) {
  auto* up = scene.CreateObject("PadUp")->AddComponent<PadEvent>();
  up->padDir = PadDir::Up;
  board->LastTouchIndex = {0, 14};
  pad->PadButtonDown(up);
  pad->PadButtonDown(right);
  pad->PadButtonUp(up);
  EXPECT_TRUE(pad->IsPressing());
  EXPECT_EQ(pad->ActivePadEvent(), right);
  // Steps directly, without running frames, so the repeat timing plays no part here.
  pad->MoveCell();
  EXPECT_EQ(board->LastTouchIndex, (CellIndex{1, 14}));
  // Right is still held, but pressing Up again makes it the newest direction, so the next step
  // goes up.
  pad->PadButtonDown(up);
  pad->MoveCell();
  EXPECT_EQ(board->LastTouchIndex, (CellIndex{1, 0})) << "the top row wraps to the bottom";
  pad->OffControl();
  EXPECT_FALSE(pad->IsPressing()) << "pad control ended: nothing repeats";
  EXPECT_EQ(pad->ActivePadEvent(), nullptr);
}

// An interrupted switch reverses from where the controls are instead of jumping.
TEST_F(PadTimingTest, TheLayoutSwitchReversesFromTheMirroredPoint) {
  auto* layout = scene.CreateObject("Layout")->AddComponent<OneHandModeChanger>();
  auto* part = scene.CreateObject("Part");
  // One part that sits at x = 0 in the two-hand layout and at x = 100 in the one-hand layout, with
  // the same scale in both.
  layout->parts = {{&part->transform(), {0, 0}, {100, 0}, 1.0f, 1.0f}};
  layout->SetUp(true);
  EXPECT_EQ(layout->CurrentState(), "PlayForward");
  EXPECT_FLOAT_EQ(part->transform().anchoredPosition().x, 100) << "one-hand at once at a stage start";
  layout->SetUp(false);
  EXPECT_FLOAT_EQ(part->transform().anchoredPosition().x, 0) << "and two-hand at once, whatever came before";

  // Unlike SetUp, which places the parts at once, ModeChange moves them over the following frames.
  layout->ModeChange(true);
  for (int i = 0; i < 6; ++i) engine.Frame(1.0f / 60);  // 0.1 s of 0.3
  const float halfway = layout->LayoutProgress();
  EXPECT_NEAR(halfway, 1.0f / 3, 0.02f);
  layout->ModeChange(false);
  EXPECT_EQ(layout->CurrentState(), "PlayBackward");
  // Backward play counts its own time from the one-hand end, so a layout one third of the way
  // there has to start at about two thirds. Starting at 0 would throw the controls to the far end
  // first.
  EXPECT_NEAR(layout->NormalizedTime(), 1 - halfway, 1e-5);
  EXPECT_NEAR(layout->LayoutProgress(), halfway, 1e-5) << "no jump";
  // Half a second is more than the whole switch takes, so the part must have arrived.
  for (int i = 0; i < 30; ++i) engine.Frame(1.0f / 60);
  EXPECT_FLOAT_EQ(part->transform().anchoredPosition().x, 0);
  layout->ModeChange(false);
  EXPECT_EQ(layout->CurrentState(), "PlayBackward") << "the same setting again changes nothing";
}

// Buttons and keys hidden or paused mid-press must not stay held: a later stage would mark
// cells on every move of the cursor.
TEST_F(PadTimingTest, NothingStaysHeldWhenThePageIsLeft) {
  auto* o = scene.CreateObject("PadO")->AddComponent<PressChecker>();
  o->Press();
  EXPECT_TRUE(o->IsPressing());
  o->gameObject().SetActive(false);
  EXPECT_FALSE(o->IsPressing());
  o->gameObject().SetActive(true);

  pad->PadButtonDown(right);
  pad->gameObject().SetActive(false);
  EXPECT_FALSE(pad->IsPressing());
  EXPECT_EQ(pad->ActivePadEvent(), nullptr);
  pad->gameObject().SetActive(true);

  auto* keyboard = scene.CreateObject("Keys")->AddComponent<KeyboardController>();
  keyboard->gridloController = board;
  keyboard->oButtonPressChecker = o;
  board->isPlaying = true;
  // Z stands for the O button, so the key presses the same checker a finger would. Posted events
  // take effect in the next frame, which is why each check comes after one.
  engine.Post(eng::KeyEvent{eng::Key::Z, true});
  engine.Frame(1.0f / 60);
  EXPECT_TRUE(o->IsPressing());
  board->gameObject().SetActive(false);  // this bare board has nothing to save
  engine.Post(eng::AppEvent::Pause);      // the key's release never comes
  engine.Frame(1.0f / 60);
  EXPECT_FALSE(o->IsPressing());
  engine.Post(eng::AppEvent::Resume);
  // The third argument marks the event as a repeat. After the pause the key may still be down, and
  // its repeats must not bring back the press that was dropped.
  engine.Post(eng::KeyEvent{eng::Key::Z, true, true});  // a system repeat presses nothing
  engine.Frame(1.0f / 60);
  EXPECT_FALSE(o->IsPressing());
}

}  // namespace
}  // namespace Gridlo
