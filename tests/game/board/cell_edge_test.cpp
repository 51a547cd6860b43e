/*
 * Checks which cell colours get an outline, which of the two edge colours they take, and how fine
 * the edge picture is for a given board side.
 */
#include "game/board/cell_edge.h"

#include <gtest/gtest.h>

namespace Gridlo {
namespace {

// The play page's empty cell and the page around the board.
constexpr eng::Color kEmpty = eng::Color::FromBytes(92, 100, 128);
constexpr eng::Color kPage = eng::Color::FromBytes(250, 246, 236);

TEST(CellEdgeTest, CellsTooCloseToAnEmptyCellOrThePageGetAnEdgeThatStandsOut) {
  struct Case {
    const char* what;
    eng::Color cell;
    bool edged;
    eng::Color edge;
  };
  const Case cases[] = {
      {"the page's own cream", eng::Color::FromBytes(250, 246, 236), true, CELL_EDGE_DARK},
      {"coral, mid-bright", eng::Color::FromBytes(255, 128, 96), true, CELL_EDGE_DARK},
      {"teal, close to the empty cell", eng::Color::FromBytes(46, 150, 140), true, CELL_EDGE_DARK},
      {"slate like an empty cell", eng::Color::FromBytes(90, 100, 130), true, CELL_EDGE_LIGHT},
      {"navy", eng::Color::FromBytes(20, 30, 90), true, CELL_EDGE_LIGHT},
      {"near black: 3:1 from both", eng::Color::FromBytes(10, 10, 14), false, CELL_EDGE_LIGHT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(NeedsCellEdge(c.cell, kEmpty, kPage), c.edged);
    // The edge colour follows from the cell alone, so it is defined even for the near black that
    // needs no edge.
    const eng::Color edge = CellEdgeColor(c.cell);
    EXPECT_EQ(edge.r, c.edge.r);
    EXPECT_EQ(edge.b, c.edge.b);
  }
}

// The values match 512 divided by the side, held between 4 and 16: 512 / 100 gives 5, 512 / 25
// gives 20 and is cut to 16, 1000 is raised to 4. A side of 0 must still give a usable size.
TEST(CellEdgeTest, TheEdgePictureStaysSmallOnBigBoards) {
  EXPECT_EQ(CellEdgeResolution(5), 16);
  EXPECT_EQ(CellEdgeResolution(25), 16);
  EXPECT_EQ(CellEdgeResolution(64), 8);
  EXPECT_EQ(CellEdgeResolution(100), 5);
  EXPECT_EQ(CellEdgeResolution(1000), 4);
  EXPECT_EQ(CellEdgeResolution(0), 16);
}

}  // namespace
}  // namespace Gridlo
