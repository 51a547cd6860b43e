// The stage play controller's input state with the real board area: a stroke, a second
// finger turning it into a pinch, and a pause that drops a stroke in progress.
#include "engine/core/rect.h"
#include "engine/core/rect_transform.h"
#include "engine/core/vec.h"
#include "game/input/picture_scroll_area.h"
#include "game/input/touch_controller.h"
#include "tests/game/board/board_fixture.h"

namespace Gridlo::testing {
namespace {

using S = CellState;

class BoardInputTest : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    Play("1");
    Frames(1);
  }
  // The screen centre of a cell.
  eng::Vec2 Cell(int x, int y) const {
    const eng::Rect r = board->GetMapCollider()->ScreenBounds();
    const float c = r.width / 5.0f;
    return {r.x + c * (static_cast<float>(x) + 0.5f), r.y + c * (static_cast<float>(y) + 0.5f)};
  }
  // What the board area does with a finger: it lists it, then tells the controller.
  eng::PointerEventData& Finger(int id, eng::Vec2 at) {
    eng::PointerEventData& f = fingers[static_cast<std::size_t>(id)];
    f.pointerId = id;
    f.delta = at - f.position;
    f.position = at;
    return f;
  }
  void Down(int id, eng::Vec2 at) {
    eng::PointerEventData& f = Finger(id, at);
    f.pressPosition = at;
    board->GetPictureScrollArea()->OnPointerDown(f);
  }
  // One finger moves this frame; the others stand still.
  void Move(int id, eng::Vec2 at) {
    for (auto& f : fingers) f.delta = {0, 0};
    board->GetPictureScrollArea()->OnDrag(Finger(id, at));
  }
  void Up(int id, eng::Vec2 at) { board->GetPictureScrollArea()->OnPointerUp(Finger(id, at)); }

  std::array<eng::PointerEventData, 4> fingers{};
};

TEST_F(BoardInputTest, AStrokeIsAppliedWhenTheLastFingerLifts) {
  Down(0, Cell(0, 2));
  EXPECT_EQ(board->GetState(), InputState::Touch);
  Move(0, Cell(3, 2));
  EXPECT_EQ(Row(2), "00000");  // nothing until the finger lifts
  Up(0, Cell(3, 2));
  EXPECT_EQ(board->GetState(), InputState::None);
  EXPECT_EQ(Row(2), "11110");
}

TEST_F(BoardInputTest, ASecondFingerCancelsTheStrokeAndPinches) {
  Down(0, Cell(0, 2));
  Move(0, Cell(2, 2));
  Down(1, Cell(4, 4));
  EXPECT_EQ(board->GetState(), InputState::Zoom);
  Move(1, Cell(4, 4) + eng::Vec2{60, 60});
  EXPECT_GT(board->GetPictureScrollArea()->CurrentScale(), 1.0f);
  Down(2, Cell(1, 1));  // a third finger, lifted again: still pinching
  Up(2, Cell(1, 1));
  EXPECT_EQ(board->GetState(), InputState::Zoom);
  Up(1, Cell(4, 4));
  EXPECT_EQ(board->GetState(), InputState::Move);
  Up(0, Cell(2, 2));
  EXPECT_EQ(board->GetState(), InputState::None);
  EXPECT_EQ(Progress(), std::string(25, '0'));
}

TEST_F(BoardInputTest, WithoutZoomASecondFingerIsIgnored) {
  StorageController::SetUseZoom(false);
  Down(0, Cell(0, 2));
  Down(1, Cell(4, 4));
  EXPECT_EQ(board->GetState(), InputState::Touch);
  Up(1, Cell(4, 4));
  Move(0, Cell(1, 2));
  Up(0, Cell(1, 2));
  EXPECT_EQ(Row(2), "11000");
}

TEST_F(BoardInputTest, APauseDuringAStrokeDropsItAndSavesTheBoardBefore) {
  Checker().CheckTouchCells(TouchDir::Down, {0, 0}, 1);
  Down(0, Cell(0, 2));
  Move(0, Cell(4, 2));
  board->GetPictureScrollArea()->OnPointerCancel(fingers[0]);  // the platform takes the finger away
  board->OnApplicationPause(true);
  EXPECT_EQ(board->GetState(), InputState::None);
  EXPECT_FALSE(board->GetTouchController()->IsTouching());
  const SaveData* record = mgr->GetSaveData(mgr->ActiveStageInfo());
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(*record->strProgress, "1" + std::string(24, '0'));
  EXPECT_EQ(Progress(), "1" + std::string(24, '0'));
}

TEST_F(BoardInputTest, APauseWithoutACancelStillDropsTheStroke) {
  Down(0, Cell(0, 2));
  Move(0, Cell(4, 2));
  board->OnApplicationPause(true);
  EXPECT_EQ(board->GetState(), InputState::None);
  EXPECT_EQ(board->GetPictureScrollArea()->GetPointerCount(), 0);
  Up(0, Cell(4, 2));  // a late release finds no stroke
  EXPECT_EQ(Progress(), std::string(25, '0'));
}

}  // namespace
}  // namespace Gridlo::testing
