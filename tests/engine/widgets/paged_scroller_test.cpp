/*
 * Moves a three-page scroller by simulated swipes and by direct calls, and checks which page it
 * settles on and where that page's left edge lies on screen. The fixture builds the viewport, the
 * grid and its pages, but each test must call SetUp with the content and a starting page before
 * anything else. Pages reported on release collect in one list for the whole test.
 */
#include "engine/widgets/paged_scroller.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/widgets/layout_element.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_mask.h"
#include "tests/engine/widgets/widget_fixture.h"

namespace eng::testing {
namespace {

// A 480 x 700 viewport at (30, 100) with three pages side by side in a grid.
class PagedScrollerTest : public WidgetTest {
 protected:
  PagedScrollerTest() {
    GameObject* viewport = Box("viewport", {30, 100, 480, 700});
    viewport->AddComponent<RectMask>();
    scroller = viewport->AddComponent<PagedScroller>();
    GameObject* window = Box("window", {0, 0, 480, 700}, viewport, false);
    auto* grid = window->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({480, 700});
    grid->SetConstraint(GridConstraint::FixedRowCount);
    grid->SetConstraintCount(1);
    for (int i = 0; i < 3; ++i) {
      GameObject* page = window->CreateChild("Page");
      page->transform().Place({0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
      page->AddComponent<LayoutElement>();
      pages.push_back(page);
    }
    content = &window->transform();
    scroller->onRelease().AddListener([this](int page) { released.push_back(page); });
  }

  // The left edge of a page on screen; 30 when the page is the one shown.
  float PageLeft(int page) const {
    return pages[static_cast<std::size_t>(page)]->transform().WorldCorners()[0].x;
  }
  // Spreads the movement over four equal moves, each in its own frame, so a swipe from 400 to 300
  // advances by 25 at a time.
  void Swipe(float fromX, float toX) {
    Down(0, {fromX, 400});
    Frame();
    const float step = (toX - fromX) / 4;
    for (int i = 1; i <= 4; ++i) {
      MoveTo(0, {fromX + step * static_cast<float>(i), 400});
      Frame();
    }
    Up(0, {toX, 400});
    Frame();
  }
  void Settle() { RunSeconds(engine, 0.5f); }

  PagedScroller* scroller = nullptr;
  RectTransform* content = nullptr;
  std::vector<GameObject*> pages;
  std::vector<int> released;
};

TEST_F(PagedScrollerTest, StartsOnTheGivenPage) {
  // The position is read without running a frame, so SetUp has to place the content at once.
  scroller->SetUp(*content, 1);
  EXPECT_EQ(scroller->pageCount(), 3);
  EXPECT_EQ(scroller->currentPage(), 1);
  EXPECT_FLOAT_EQ(PageLeft(1), 30.0f);

  scroller->SetUp(*content, 7);
  EXPECT_EQ(scroller->currentPage(), 2) << "clamped to the last page";
  EXPECT_FLOAT_EQ(PageLeft(2), 30.0f);
}

TEST_F(PagedScrollerTest, SwipesTurnOnePageAtATimeAndReportTheRelease) {
  scroller->SetUp(*content, 0);

  // The swipe covers 100 of the 480 units, more than the 48 that make a tenth, so the page turns.
  Swipe(400, 300);  // left, past a tenth of the viewport
  EXPECT_EQ(released, (std::vector<int>{1}));
  EXPECT_TRUE(scroller->isSliding());
  EXPECT_GT(PageLeft(1), 30.0f) << "still sliding into place";
  Settle();
  EXPECT_FALSE(scroller->isSliding());
  EXPECT_FLOAT_EQ(PageLeft(1), 30.0f);

  // A movement of 30 stays below 48, so the scroller returns to page 1. The release is still
  // reported, which is why 1 appears twice in the list.
  Swipe(300, 330);  // too short: back to the same page
  Settle();
  Swipe(100, 500);  // long, to the right: still only one page
  Settle();
  EXPECT_EQ(released, (std::vector<int>{1, 1, 0}));
  EXPECT_EQ(scroller->currentPage(), 0);
  EXPECT_FLOAT_EQ(PageLeft(0), 30.0f);

  Swipe(100, 400);  // towards a page that is not there
  Settle();
  EXPECT_EQ(scroller->currentPage(), 0);
  EXPECT_FLOAT_EQ(PageLeft(0), 30.0f);
}

TEST_F(PagedScrollerTest, ContentFollowsTheFingerWhileDragging) {
  scroller->SetUp(*content, 1);
  Down(0, {300, 400});
  MoveTo(0, {280, 400});
  MoveTo(0, {250, 400});
  Frame();
  EXPECT_TRUE(scroller->isDragging());
  // The content follows the whole way from the press, 300 to 250, so the edge goes from 30 to -20.
  // Those 50 units are also just enough to turn the page on release.
  EXPECT_FLOAT_EQ(PageLeft(1), -20.0f);
  Up(0, {250, 400});
  Frame();
  EXPECT_EQ(released, (std::vector<int>{2}));
}

TEST_F(PagedScrollerTest, GoToPageJumpsOrSlides) {
  scroller->SetUp(*content, 0);
  // Without sliding, the jump takes effect immediately and no frame is needed before reading the
  // position. Sliding is the default and needs time to settle.
  scroller->GoToPage(2, false);
  EXPECT_FLOAT_EQ(PageLeft(2), 30.0f);
  scroller->GoToPage(1);
  EXPECT_TRUE(scroller->isSliding());
  Settle();
  EXPECT_FLOAT_EQ(PageLeft(1), 30.0f);
  EXPECT_TRUE(released.empty()) << "only the player's swipes are reported";
}

}  // namespace
}  // namespace eng::testing
