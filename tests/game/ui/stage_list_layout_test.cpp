/*
 * Checks the pure arithmetic that places stage buttons, big stages and their panels on pages, with
 * no engine or scene involved. Normal buttons are placed first in rows, and big stages continue
 * below them, one per row or two side by side. Positions are measured from the page's top left
 * corner with y falling below zero, and they start again at zero on each new page.
 */
#include "game/ui/stage_list_layout.h"

#include <gtest/gtest.h>

namespace StageListLayout {
namespace {

// A shape is a number of columns and one height per row, given relative to the panel width; all
// ones make it as tall as it is wide, apart from the gaps.
BigStageShape Square(int side) { return {side, std::vector<float>(static_cast<std::size_t>(side), 1.0f)}; }

TEST(StageListLayoutTest, RowsOfNormalButtonsFillThePageWidth) {
  const PageLayout layout = Arrange(5, {}, 480.0f, 1000.0f);
  ASSERT_EQ(layout.normal.size(), 5u);
  // Four buttons of 100 leave 80 of the 480, shared by three gaps: each step is 100 + 26.6667.
  const float xs[] = {0.0f, 126.6667f, 253.3333f, 380.0f};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(layout.normal[static_cast<std::size_t>(i)].position.x, xs[i], 1e-3f);
    EXPECT_EQ(layout.normal[static_cast<std::size_t>(i)].position.y, 0.0f);
  }
  EXPECT_EQ(layout.normal[4].position, (eng::Vec2{0.0f, -140.0f})) << "one button height plus 40 lower";
}

TEST(StageListLayoutTest, RowArithmetic) {
  struct Case {
    float pageWidth;
    int perRow;
    float gap;
  };
  const Case cases[] = {
      {480.0f, 4, 80.0f / 3.0f},
      {150.0f, 1, 0.0f},  // one per row: no division by zero
      {60.0f, 1, 0.0f},   // narrower than a button: still one
      {400.0f, 4, 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ButtonsPerRow(c.pageWidth), c.perRow) << c.pageWidth;
    EXPECT_NEAR(RowGap(c.pageWidth, c.perRow), c.gap, 1e-4f) << c.pageWidth;
  }
  const PageLayout single = Arrange(3, {}, 150.0f, 1000.0f);
  EXPECT_EQ(single.normal[1].position, (eng::Vec2{0.0f, -140.0f}));
  EXPECT_EQ(single.normal[2].position, (eng::Vec2{0.0f, -280.0f}));
}

TEST(StageListLayoutTest, RowsPastThePageBottomGoToTheNextPage) {
  // 300 high: two rows of 140 fit, the third would end at 420.
  const PageLayout layout = Arrange(10, {}, 480.0f, 300.0f);
  EXPECT_EQ(layout.normal[7].page, 0);
  EXPECT_EQ(layout.normal[8].page, 1);
  EXPECT_EQ(layout.normal[8].position, (eng::Vec2{0.0f, 0.0f}));
  EXPECT_EQ(layout.normal[9].page, 1);
  EXPECT_EQ(layout.pageCount, 2);
}

TEST(StageListLayoutTest, BigStagesStartUnderTheLastRowAndPairUp) {
  const PageLayout layout = Arrange(8, {Square(3), Square(3), Square(4)}, 480.0f, 2000.0f);
  ASSERT_EQ(layout.big.size(), 3u);
  EXPECT_EQ(layout.big[0].position, (eng::Vec2{0.0f, -280.0f})) << "the y of a third row";
  // Two three-column stages share a row: (480 - 30) / 2 = 225 each, with the second at 225 + 30 =
  // 255. The four-column one takes the full width.
  EXPECT_EQ(layout.big[0].size.x, 225.0f);
  EXPECT_EQ(layout.big[1].position, (eng::Vec2{255.0f, -280.0f}));
  EXPECT_EQ(layout.big[2].position.x, 0.0f);
  EXPECT_EQ(layout.big[2].size.x, 480.0f);
  EXPECT_NEAR(layout.big[2].position.y, -280.0f - 225.0f - 40.0f, 1e-3f) << "under the pair";

  // A partly filled last row is not overlapped by the first big stage.
  const PageLayout partial = Arrange(6, {Square(4)}, 480.0f, 2000.0f);
  // Six buttons make one full row and one of two; both count as whole rows, so the stage starts at
  // 2 x 140.
  EXPECT_EQ(partial.big[0].position.y, -280.0f);
}

TEST(StageListLayoutTest, AfterAPairOfDifferentHeightsTheNextRowIsUnderTheTaller) {
  const BigStageShape tall{2, {1.0f, 1.0f, 1.0f}};  // 2 x 3 panels: taller than wide
  const PageLayout layout = Arrange(0, {tall, Square(2), Square(4)}, 480.0f, 3000.0f);
  // With two columns a panel is (225 - 1) / 2 = 112 wide, so three rows and two gaps make 338,
  // against 225 for the square. The next row starts at -378.
  const float tallHeight = BigStageHeight(tall, 225.0f);
  ASSERT_GT(tallHeight, BigStageHeight(Square(2), 225.0f));
  EXPECT_NEAR(layout.big[2].position.y, -(tallHeight + 40.0f), 1e-3f);

  // The order is swapped so that taking the height of either the first or the second of the pair,
  // instead of the larger, fails one of the two checks.
  const PageLayout flipped = Arrange(0, {Square(2), tall, Square(4)}, 480.0f, 3000.0f);
  EXPECT_NEAR(flipped.big[2].position.y, -(tallHeight + 40.0f), 1e-3f);
}

TEST(StageListLayoutTest, ABigStageThatDoesNotFitStartsANewPage) {
  const PageLayout layout = Arrange(12, {Square(4), Square(4)}, 480.0f, 560.0f);
  EXPECT_EQ(layout.big[0].page, 1) << "420 down, 480 more would pass 560";
  EXPECT_EQ(layout.big[0].position, (eng::Vec2{0.0f, 0.0f}));
  // The first big stage ends 480 down its page; after the gap of 40 the second would start at 520
  // and pass 560 as well.
  EXPECT_EQ(layout.big[1].page, 2);
  EXPECT_EQ(layout.pageCount, 3);
}

TEST(StageListLayoutTest, PanelsOfABigStage) {
  const BigStageShape shape{3, {1.0f, 0.5f}};
  const float width = 302.0f;  // panels 100 wide with 1 between
  EXPECT_NEAR(BigStageHeight(shape, width), 100.0f + 50.0f + 1.0f, 1e-4f);
  const auto panels = ArrangePanels(shape, {width, 151.0f});
  ASSERT_EQ(panels.size(), 6u);
  EXPECT_EQ(panels[1].position, (eng::Vec2{101.0f, 0.0f}));
  // Panels are listed row by row, so index 3 opens the second row, below the first row's 100 and a
  // gap of 1.
  EXPECT_EQ(panels[3].position, (eng::Vec2{0.0f, -101.0f}));
  EXPECT_EQ(panels[3].size, (eng::Vec2{100.0f, 50.0f}));
}

}  // namespace
}  // namespace StageListLayout
