// The solver benchmarks' puzzles, made from seeded pictures so every run measures the same:
// "noise" is raw random fill (50 % or 55 %), mostly with several solutions, which makes the
// search work; "shapes" are noise smoothed twice by the majority of each 3 x 3 neighbourhood,
// blobs with holes that read like stage art and are often solvable by lines.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "nonogram/non_format.h"
#include "nonogram/puzzle.h"

namespace bench {

inline nonogram::Board NoisePicture(std::mt19937& random, int width, int height, int percentFilled) {
  nonogram::Board board(width, height);
  std::uniform_int_distribution<int> percent(0, 99);
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column)
      board.Set(column, row, percent(random) < percentFilled ? nonogram::Cell::Filled : nonogram::Cell::Empty);
  return board;
}

inline nonogram::Board ShapePicture(std::mt19937& random, int width, int height) {
  nonogram::Board board = NoisePicture(random, width, height, 55);
  for (int round = 0; round < 2; ++round) {
    nonogram::Board next = board;
    for (int row = 0; row < height; ++row) {
      for (int column = 0; column < width; ++column) {
        int filled = 0;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const int x = column + dx;
            const int y = row + dy;
            if (x >= 0 && y >= 0 && x < width && y < height && board.At(x, y) == nonogram::Cell::Filled) ++filled;
          }
        next.Set(column, row, filled >= 5 ? nonogram::Cell::Filled : nonogram::Cell::Empty);
      }
    }
    board = next;
  }
  return board;
}

// The large puzzles, the same in both benchmarks.
struct LargePuzzle {
  std::string name;
  nonogram::Puzzle puzzle;
};

inline std::vector<LargePuzzle> LargePuzzles() {
  std::vector<LargePuzzle> puzzles;
  auto shape = [&](const std::string& name, int width, int height, unsigned seed) {
    std::mt19937 random(seed);
    puzzles.push_back({name, nonogram::CluesOf(ShapePicture(random, width, height))});
  };
  auto noise = [&](const std::string& name, int side, int percent, unsigned seed) {
    std::mt19937 random(seed);
    puzzles.push_back({name, nonogram::CluesOf(NoisePicture(random, side, side, percent))});
  };
  shape("shapes_50x70", 50, 70, 5070);
  shape("shapes_65x50", 65, 50, 6550);
  shape("shapes_80x80_a", 80, 80, 8001);
  shape("shapes_80x80_b", 80, 80, 8002);
  shape("shapes_80x80_c", 80, 80, 8003);
  noise("noise55_30x30", 30, 55, 3055);
  noise("noise55_80x80", 80, 55, 8055);
  noise("noise50_25x25", 25, 50, 2550);
  return puzzles;
}

// Writes the puzzle as a .non file into `folder`; the path written.
inline std::filesystem::path WriteNon(const std::filesystem::path& folder, const LargePuzzle& large) {
  const std::filesystem::path path = folder / (large.name + ".non");
  std::ofstream(path) << nonogram::FormatNon(large.puzzle);
  return path;
}

}  // namespace bench
