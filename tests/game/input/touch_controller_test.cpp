#include "game/input/touch_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/rect.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/text.h"
#include "game/board/gridlo_checker.h"
#include "game/input/gridlo_controller.h"
#include "game/board/logic_group_controller.h"
#include "game/catalogue/gridlo_mgr.h"
#include "game/input/picture_scroll_area.h"
#include "game/input/touch_info_image.h"
#include "scenes/board_area.h"
#include "scenes/ui_build.h"

namespace {

using namespace Gridlo;

// The board area of a 10 x 10 stage (cells of 48 units) on a 540 x 960 screen, wired to a
// stage play controller whose board rules have no board: what is checked here is the
// stroke itself.
class TouchControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Scene& scene = engine.CreateScene("Main");
    mgr = scene.CreateObject("GridloMgr")->AddComponent<GridloMgr>();
    stage = JsonClass::StageInfo("1", {}, 0, 0, 10, 10);
    mgr->SetActiveStageInfo(&stage);
    eng::GameObject* page = scenes::MakeCanvas(scene, "Canvas");
    parts = scenes::BuildBoardArea(*page, *page);
    controller = page->AddComponent<GridloController>();
    controller->pictureScrollArea = parts.scrollArea;
    controller->touchController = parts.touchController;
    controller->mapArea = parts.mapArea;
    controller->mapCollider = parts.mapCollider;
    controller->logicGroupController = page->AddComponent<LogicGroupController>();
    controller->gridloChecker = page->AddComponent<GridloChecker>();
    mgr->gridloController = controller;
    touch = parts.touchController;
    touch->gridloController = controller;
    touch->SetUp({10, 10, 48, false});
    parts.scrollArea->Initialize();
    controller->Initialize();
    parts.scrollArea->SetZoom(1);
  }

  // The screen centre of a cell: the board's top-left corner is at (30, 720).
  static eng::Vec2 Cell(int x, int y) { return {30.0f + 48.0f * static_cast<float>(x) + 24.0f, 240.0f + 48.0f * static_cast<float>(y) + 24.0f}; }
  eng::Rect Highlight() const {
    const auto& rt = parts.highlight->transform();
    return {rt.anchoredPosition().x, rt.anchoredPosition().y, rt.sizeDelta().x, rt.sizeDelta().y};
  }
  std::string Label() const { return parts.touchInfo->text->text(); }

  eng::Engine engine;
  GridloMgr* mgr = nullptr;
  JsonClass::StageInfo stage;
  scenes::BoardAreaParts parts;
  GridloController* controller = nullptr;
  TouchController* touch = nullptr;
};

TEST_F(TouchControllerTest, TheHighlightAndLabelFollowTheRun) {
  touch->OnControl(Cell(2, 3));
  EXPECT_TRUE(touch->IsTouching());
  EXPECT_TRUE(parts.highlight->gameObject().activeSelf());
  EXPECT_EQ(Highlight(), (eng::Rect{96, 144, 48, 48}));
  EXPECT_EQ(Label(), "1");
  EXPECT_EQ(controller->LastTouchIndex, (CellIndex{2, 3}));
  // The label stands beside the finger, left of it, its foot level with the cell's middle.
  const eng::Rect label = parts.touchInfo->transform().ScreenBounds();
  EXPECT_FLOAT_EQ(label.y, Cell(2, 3).y);
  EXPECT_LT(label.xMax(), Cell(2, 3).x - 20.0f);

  touch->OnDraged(Cell(5, 4));
  EXPECT_EQ(Highlight(), (eng::Rect{96, 144, 192, 48}));
  EXPECT_EQ(Label(), "4");
  EXPECT_EQ(controller->LastTouchIndex, (CellIndex{5, 4}));  // the cell under the finger

  touch->OnDraged({600, Cell(5, 4).y});  // off the board to the right: the run ends on the edge
  EXPECT_EQ(Highlight(), (eng::Rect{96, 144, 384, 48}));
  EXPECT_EQ(Label(), "8");

  // At the board's right edge the label stays whole on the board, off the clue strips.
  const eng::Rect board = parts.viewport->ScreenBounds();
  const eng::Rect edge = parts.touchInfo->transform().ScreenBounds();
  EXPECT_GE(edge.x, board.x);
  EXPECT_LE(edge.xMax(), board.xMax());
  EXPECT_LE(edge.yMax(), board.yMax());

  touch->OnDraged({10, Cell(5, 4).y});  // over the row clues: letting go here marks nothing
  EXPECT_EQ(Highlight(), (eng::Rect{0, 144, 144, 48}));
  EXPECT_EQ(Label(), "X");

  touch->OffControl({0, 0}, false);
  EXPECT_FALSE(touch->IsTouching());
  EXPECT_FALSE(parts.highlight->gameObject().activeSelf());
  EXPECT_FALSE(parts.touchInfo->gameObject().activeSelf());
}

TEST_F(TouchControllerTest, AFingerBelowTheZoomedBoardScrollsItEveryFrameUntilTheEdge) {
  parts.scrollArea->SetZoom(2);
  touch->OnControl(Cell(4, 4));
  touch->OnDraged({270, 100});  // below the visible board
  const float before = parts.content->anchoredPosition().y;
  engine.Frame(eng::kFixedStep);
  EXPECT_FLOAT_EQ(parts.content->anchoredPosition().y, before + 5.0f);  // the board moves up
  for (int i = 0; i < 100; ++i) engine.Frame(eng::kFixedStep);
  EXPECT_FLOAT_EQ(parts.content->anchoredPosition().y, 240.0f);  // its bottom edge on the viewport's
  EXPECT_EQ(controller->LastTouchIndex.y, 0);
  touch->OffControl({0, 0}, false);
  const float stopped = parts.content->anchoredPosition().y;
  engine.Frame(eng::kFixedStep);
  EXPECT_FLOAT_EQ(parts.content->anchoredPosition().y, stopped);
}

TEST_F(TouchControllerTest, ACancelledFingerDropsTheStroke) {
  eng::EventSystem events(engine);
  engine.Post(eng::PointerEvent{0, eng::PointerPhase::Down, Cell(1, 1)});
  engine.Frame(eng::kFixedStep);
  ASSERT_TRUE(touch->IsTouching());
  EXPECT_EQ(controller->GetState(), InputState::Touch);
  for (int x = 2; x <= 6; ++x) {
    engine.Post(eng::PointerEvent{0, eng::PointerPhase::Move, Cell(x, 1)});
    engine.Frame(eng::kFixedStep);
  }
  EXPECT_EQ(Label(), "6");
  engine.Post(eng::PointerEvent{0, eng::PointerPhase::Cancel, Cell(6, 1)});
  engine.Frame(eng::kFixedStep);
  EXPECT_FALSE(touch->IsTouching());
  EXPECT_EQ(controller->GetState(), InputState::None);
  EXPECT_EQ(parts.scrollArea->GetPointerCount(), 0);
  EXPECT_FALSE(parts.highlight->gameObject().activeSelf());

  // The next touch is a fresh stroke.
  engine.Post(eng::PointerEvent{0, eng::PointerPhase::Down, Cell(3, 3)});
  engine.Frame(eng::kFixedStep);
  EXPECT_EQ(touch->FirstTouchIndex(), (CellIndex{3, 3}));
  EXPECT_EQ(parts.scrollArea->GetPointerCount(), 1);
}

TEST_F(TouchControllerTest, APinchFollowsTheFingerCountWithThreeFingers) {
  eng::EventSystem events(engine);
  auto finger = [&](int id, eng::PointerPhase phase, eng::Vec2 at) {
    engine.Post(eng::PointerEvent{id, phase, at});
    engine.Frame(eng::kFixedStep);
  };
  finger(0, eng::PointerPhase::Down, Cell(2, 5));
  EXPECT_EQ(controller->GetState(), InputState::Touch);
  finger(1, eng::PointerPhase::Down, Cell(7, 5));  // a second finger cancels the stroke
  EXPECT_EQ(controller->GetState(), InputState::Zoom);
  EXPECT_FALSE(touch->IsTouching());
  finger(2, eng::PointerPhase::Down, Cell(5, 8));
  EXPECT_EQ(parts.scrollArea->GetPointerCount(), 3);

  // Spreading the first two zooms in.
  for (int i = 1; i <= 4; ++i) {
    engine.Post(eng::PointerEvent{0, eng::PointerPhase::Move, Cell(2, 5) - eng::Vec2{12.0f * static_cast<float>(i), 0}});
    engine.Post(eng::PointerEvent{1, eng::PointerPhase::Move, Cell(7, 5) + eng::Vec2{12.0f * static_cast<float>(i), 0}});
    engine.Frame(eng::kFixedStep);
  }
  EXPECT_GT(parts.scrollArea->CurrentScale(), 1.0f);

  finger(2, eng::PointerPhase::Up, Cell(5, 8));
  EXPECT_EQ(controller->GetState(), InputState::Zoom);  // two fingers still pinch
  finger(1, eng::PointerPhase::Up, Cell(9, 5));
  EXPECT_EQ(controller->GetState(), InputState::Move);  // one finger left pans
  const eng::Vec2 before = parts.content->anchoredPosition();
  finger(0, eng::PointerPhase::Move, Cell(2, 5) + eng::Vec2{-30, -20});
  EXPECT_NE(parts.content->anchoredPosition(), before);
  finger(0, eng::PointerPhase::Up, Cell(2, 5));
  EXPECT_EQ(controller->GetState(), InputState::None);
  EXPECT_EQ(parts.scrollArea->GetPointerCount(), 0);
}

// A pinch through the event system, the fingers' moves delivered three ways: both fingers
// in each frame, one finger per frame, and one finger's whole path before the other's.
// The zoom follows the change of the fingers' distance, counted once every time.
TEST_F(TouchControllerTest, APinchFollowsTheFingersHoweverTheirMovesFallIntoFrames) {
  eng::EventSystem events(engine);
  const eng::Vec2 start0 = Cell(2, 5), start1 = Cell(7, 5);
  const eng::Vec2 end0 = start0 + eng::Vec2{-30, -34}, end1 = start1 + eng::Vec2{50, 26};
  const float zoom = 1.0f + ((end1 - end0).Length() - (start1 - start0).Length()) * parts.scrollArea->zoomScale;
  auto post = [&](int id, eng::PointerPhase phase, eng::Vec2 at) { engine.Post(eng::PointerEvent{id, phase, at}); };
  auto frame = [&] { engine.Frame(eng::kFixedStep); };
  auto along = [](eng::Vec2 from, eng::Vec2 to, int step) { return from + (to - from) * (static_cast<float>(step) / 4.0f); };

  enum class Frames { BothFingersEach, OneFingerEach, OneFingerAfterTheOther };
  for (Frames frames : {Frames::BothFingersEach, Frames::OneFingerEach, Frames::OneFingerAfterTheOther}) {
    parts.scrollArea->SetZoom(1);
    post(0, eng::PointerPhase::Down, start0);
    frame();
    post(1, eng::PointerPhase::Down, start1);
    frame();
    ASSERT_EQ(controller->GetState(), InputState::Zoom);
    for (int step = 1; step <= 4; ++step) {
      if (frames == Frames::OneFingerAfterTheOther) {
        post(0, eng::PointerPhase::Move, along(start0, end0, step));
        frame();
        continue;
      }
      post(0, eng::PointerPhase::Move, along(start0, end0, step));
      if (frames == Frames::OneFingerEach) frame();
      post(1, eng::PointerPhase::Move, along(start1, end1, step));
      frame();
    }
    if (frames == Frames::OneFingerAfterTheOther)
      for (int step = 1; step <= 4; ++step) {
        post(1, eng::PointerPhase::Move, along(start1, end1, step));
        frame();
      }
    EXPECT_NEAR(parts.scrollArea->CurrentScale(), zoom, 1e-4f);

    post(1, eng::PointerPhase::Up, end1);
    post(0, eng::PointerPhase::Up, end0);
    frame();
    ASSERT_EQ(controller->GetState(), InputState::None);
  }
}

TEST_F(TouchControllerTest, DuringTheTutorialItsMasksAreLeftAlone) {
  stage = JsonClass::StageInfo("0", {}, 0, 0, 10, 10);  // the how-to stage
  touch->SetUp({10, 10, 48, true});
  touch->canTouch = [](eng::Vec2 p) { return p.x < 300; };
  touch->OnControl(Cell(1, 1));
  EXPECT_FALSE(parts.touchInfo->gameObject().activeSelf());  // no length label in the tutorial
  EXPECT_TRUE(parts.highlight->gameObject().activeSelf());

  touch->OnDraged(Cell(7, 1));  // inside a mask: ignored
  EXPECT_EQ(Highlight(), (eng::Rect{48, 48, 48, 48}));
  EXPECT_EQ(controller->LastTouchIndex, (CellIndex{1, 1}));
  touch->OnDraged(Cell(3, 1));
  EXPECT_EQ(Highlight(), (eng::Rect{48, 48, 144, 48}));

  touch->OffControl(Cell(7, 1), true);  // let go inside a mask: nothing is marked
  EXPECT_EQ(controller->LastTouchIndex, (CellIndex{3, 1}));
  touch->OnControl(Cell(1, 1));
  touch->OffControl(Cell(4, 1), true);
  EXPECT_EQ(controller->LastTouchIndex, (CellIndex{4, 1}));  // taken as the stroke's end
}

}  // namespace
