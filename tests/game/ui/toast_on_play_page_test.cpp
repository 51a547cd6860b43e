// A toast shown while a stage is played lies over the pad: it must be drawn after every
// part of the page it covers, batching included.
#include <gtest/gtest.h>

#include "engine/core/rect.h"
#include "engine/widgets/toast.h"
#include "engine/widgets/ui_frame.h"
#include "engine/widgets/widget_draw.h"
#include "tests/game/board/board_fixture.h"

namespace Gridlo::testing {
namespace {

using ToastOnPlayPageTest = BoardFixture;

eng::Rect Bounds(const eng::UiQuad& quad) { return eng::BoundsOfCorners(quad.corners); }

bool Overlaps(const eng::Rect& a, const eng::Rect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

TEST_F(ToastOnPlayPageTest, TheToastIsDrawnAboveThePadItCovers) {
  engine.SetScreenSize({540, 960});
  Play("1");
  Frames(2);
  eng::Toast::Show("Please wait");
  Frames(20);  // past the fade-in
  const eng::DrawList list = eng::BuildDrawList(eng::UiFrame::Prepare(engine));
  // The toast's panel: the dark plate near the foot of the screen, across its middle.
  std::size_t panel = list.quads.size();
  for (std::size_t i = 0; i < list.quads.size(); ++i) {
    const eng::UiQuad& quad = list.quads[i];
    if (quad.texture == nullptr && quad.color.r < 0.15f && quad.color.a > 0.8f && quad.color.a < 0.9f) panel = i;
  }
  ASSERT_LT(panel, list.quads.size()) << "the toast's panel is drawn";
  const eng::Rect plate = Bounds(list.quads[panel]);
  int coveredBefore = 0;
  for (std::size_t i = 0; i < list.quads.size(); ++i) {
    if (i == panel || !Overlaps(Bounds(list.quads[i]), plate)) continue;
    if (i < panel) {
      ++coveredBefore;
      continue;
    }
    // After the panel only its own words may come, inside it.
    const eng::Rect r = Bounds(list.quads[i]);
    EXPECT_TRUE(r.x >= plate.x - 0.5f && r.xMax() <= plate.xMax() + 0.5f && r.y >= plate.y - 0.5f &&
                r.yMax() <= plate.yMax() + 0.5f)
        << "quad " << i << " drawn over the toast at " << r.x << "," << r.y << " " << r.width << "x" << r.height;
  }
  EXPECT_GT(coveredBefore, 0) << "the toast lies over the pad";
}

}  // namespace
}  // namespace Gridlo::testing
