// Strokes on the real play page that go beyond the visible board: released over the
// clues, and dragged past the edge of a zoomed board until it has scrolled to its end.
#include "engine/core/rect.h"
#include "engine/core/rect_transform.h"
#include "engine/core/vec.h"
#include "game/input/picture_scroll_area.h"
#include "game/input/touch_controller.h"
#include "tests/game/board/board_fixture.h"

namespace Gridlo::testing {
namespace {

class TouchOnPlayPageTest : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    Play("1");
    Frames(1);
    area = board->GetPictureScrollArea();
  }
  eng::Vec2 Cell(int x, int y) const {
    const eng::Rect r = board->GetMapCollider()->ScreenBounds();
    const float c = r.width / 5.0f;
    return {r.x + c * (static_cast<float>(x) + 0.5f), r.y + c * (static_cast<float>(y) + 0.5f)};
  }
  eng::Rect Viewport() const { return area->scrollArea->ScreenBounds(); }
  void Down(eng::Vec2 at) {
    finger.pointerId = 0;
    finger.position = finger.pressPosition = at;
    area->OnPointerDown(finger);
  }
  void Move(eng::Vec2 at) {
    finger.delta = at - finger.position;
    finger.position = at;
    area->OnDrag(finger);
  }
  void Up(eng::Vec2 at) {
    finger.position = at;
    area->OnPointerUp(finger);
  }

  PictureScrollArea* area = nullptr;
  eng::PointerEventData finger;
};

TEST_F(TouchOnPlayPageTest, ReleasedOverTheCluesNothingIsMarked) {
  const eng::Vec2 overRowClues{Viewport().x - 20, Cell(0, 2).y};
  const eng::Vec2 overColumnClues{Cell(2, 4).x, Viewport().yMax() + 20};
  for (eng::Vec2 release : {overRowClues, overColumnClues}) {
    Down(Cell(2, 2));
    Move(release);
    Up(release);
    EXPECT_EQ(Row(2), "00000");
    EXPECT_EQ(board->GetState(), InputState::None);
  }
  // Right of the board and below it still count as on it.
  Down(Cell(2, 2));
  const eng::Vec2 right{Viewport().xMax() + 20, Cell(0, 2).y};
  Move(right);
  Up(right);
  EXPECT_EQ(Row(2), "00111");
}

TEST_F(TouchOnPlayPageTest, PastTheEdgeOfAZoomedBoardItScrollsAndMarksToTheLastCell) {
  area->SetZoom(2);
  Down(Cell(2, 2));
  const eng::Vec2 beyond{Viewport().xMax() + 30, Cell(2, 2).y};
  Move(beyond);
  const float before = area->GetContent()->anchoredPosition().x;
  Frames(1);
  EXPECT_LT(area->GetContent()->anchoredPosition().x, before);  // the board slides left under the finger
  Frames(120);
  const eng::Rect cells = board->GetMapCollider()->ScreenBounds();
  EXPECT_NEAR(cells.xMax(), Viewport().xMax(), 0.01f);  // scrolled to its right edge, no further
  EXPECT_EQ(Row(2), "00000");
  Up(beyond);
  EXPECT_EQ(Row(2), "00111");
  EXPECT_EQ(board->LastTouchIndex, (CellIndex{4, 2}));
}

}  // namespace
}  // namespace Gridlo::testing
