/*
 * Turns and mirrors boards by sending each source cell to its place in a new board. The new
 * board's sides are chosen first and a separate mapping then gives the target cells, so the two
 * switches must agree on which symmetries swap width and height. Each mapping is one-to-one, so
 * every cell of the result is set exactly once.
 */
#include "tools/nonogram/board_symmetry.h"

namespace nonogram {
namespace {

bool SwapsSides(Symmetry symmetry) {
  switch (symmetry) {
    case Symmetry::TurnedClockwise:
    case Symmetry::TurnedAnticlockwise:
    case Symmetry::MirroredOnTheMainDiagonal:
    case Symmetry::MirroredOnTheOtherDiagonal:
      return true;
    default:
      return false;
  }
}

struct At {
  int column;
  int row;
};

// Where cell (column, row) of a `width` x `height` board lands.
At Destination(Symmetry symmetry, int column, int row, int width, int height) {
  const int right = width - 1 - column;
  const int bottom = height - 1 - row;
  switch (symmetry) {
    case Symmetry::Same: return {column, row};
    case Symmetry::MirroredLeftToRight: return {right, row};
    case Symmetry::FlippedUpsideDown: return {column, bottom};
    case Symmetry::TurnedHalfway: return {right, bottom};
    // On a board 3 wide and 2 high, cell (0, 0) goes to (1, 0), the top right corner of the
    // result, which is 2 wide and 3 high.
    case Symmetry::TurnedClockwise: return {bottom, column};
    // The same cell goes to (0, 2) here, the bottom left corner.
    case Symmetry::TurnedAnticlockwise: return {row, right};
    case Symmetry::MirroredOnTheMainDiagonal: return {row, column};
    case Symmetry::MirroredOnTheOtherDiagonal: return {bottom, right};
  }
  // Reached only by a value outside the enumeration.
  return {column, row};
}

}  // namespace

std::string_view DescribeSymmetry(Symmetry symmetry) {
  switch (symmetry) {
    case Symmetry::Same: return "";
    case Symmetry::MirroredLeftToRight: return "mirrored left to right";
    case Symmetry::FlippedUpsideDown: return "flipped upside down";
    case Symmetry::TurnedHalfway: return "turned halfway round";
    case Symmetry::TurnedClockwise: return "turned a quarter clockwise";
    case Symmetry::TurnedAnticlockwise: return "turned a quarter anticlockwise";
    case Symmetry::MirroredOnTheMainDiagonal: return "mirrored on its diagonal";
    case Symmetry::MirroredOnTheOtherDiagonal: return "mirrored on its other diagonal";
  }
  return "";
}

Board Transformed(const Board& board, Symmetry symmetry) {
  const int width = board.Width();
  const int height = board.Height();
  Board turned = SwapsSides(symmetry) ? Board(height, width) : Board(width, height);
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      const At to = Destination(symmetry, column, row, width, height);
      turned.Set(to.column, to.row, board.At(column, row));
    }
  }
  return turned;
}

}  // namespace nonogram
