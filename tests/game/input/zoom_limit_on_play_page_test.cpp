// The play page's zoom limit follows the cells' size on screen and the screen's density
// while a board is shown: another display, a turned phone or a resized window refit it.
#include "engine/core/rect.h"
#include "engine/core/rect_transform.h"
#include "engine/widgets/ui_frame.h"
#include "game/input/picture_scroll_area.h"
#include "game/input/zoom_limit.h"
#include "tests/game/board/board_fixture.h"

namespace Gridlo::testing {
namespace {

class ZoomLimitOnPlayPageTest : public BoardFixture {
 protected:
  float UnzoomedCell() const { return board->CellPixels() / area()->CurrentScale(); }
  PictureScrollArea* area() const { return board->GetPictureScrollArea(); }
};

TEST_F(ZoomLimitOnPlayPageTest, TheLimitFollowsTheDensityAndTheScreenAndTheZoomStaysWithin) {
  engine.SetScreenDpi(160);
  Play("2");  // 10 x 15
  Frames(1);
  EXPECT_FLOAT_EQ(area()->maxZoom, BoardZoomLimit(160, UnzoomedCell()));

  engine.SetScreenDpi(480);
  Frames(1);
  const float dense = area()->maxZoom;
  EXPECT_GT(dense, 2.0f);
  EXPECT_NEAR(UnzoomedCell() * dense, FingerCellPixels(480), 0.01f);
  area()->SetZoom(dense);
  EXPECT_NEAR(board->CellPixels(), FingerCellPixels(480), 0.01f);

  // Twice the pixels on every side: the cells are twice as large and need half the zoom.
  engine.SetScreenSize({1080, 1920});
  eng::UiFrame::Prepare(engine);  // the draw pass fits the canvases to the new screen
  Frames(1);
  EXPECT_NEAR(area()->maxZoom, std::max(2.0f, dense / 2), 0.01f);
  EXPECT_FLOAT_EQ(area()->CurrentScale(), area()->maxZoom) << "a zoom past the new limit comes back to it";
}

}  // namespace
}  // namespace Gridlo::testing
