#include "nonogram/random_puzzle.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "nonogram/propagator.h"
#include "nonogram/puzzle_random.h"
#include "nonogram/stage_rating.h"

namespace nonogram {
namespace {

constexpr std::array<std::string_view, 3> kDifficultyNames = {"easy", "medium", "hard"};

// Pictures drawn before settling for the attempt nearest the band. Small boards miss their
// band most often and cost least; a 30 x 30 almost always lands in the first few.
constexpr int kMaxAttempts = 200;

constexpr std::size_t kOpenCellsPerFlip = 16;

// The most sweeps of an easy puzzle and of a medium one, by the board's longer side in
// steps of five (5, 10, ... 30); hard takes more than medium. Measured on the pictures
// StyleFor draws, so that each style mostly lands in its own band.
struct BandLimits {
  int easyMost;
  int mediumMost;
};
constexpr std::array<BandLimits, 6> kBandLimits = {{
    {1, 2}, {2, 4}, {3, 5}, {3, 6}, {4, 7}, {4, 8},
}};

// How a difficulty's pictures are drawn: fuller, smoother pictures give lines that say
// more at once, so they fall in fewer sweeps.
struct PictureStyle {
  std::uint32_t fillPercent;
  int smoothings;
};

PictureStyle StyleFor(Difficulty difficulty) {
  switch (difficulty) {
    case Difficulty::Easy:
      return {62, 1};
    case Difficulty::Medium:
      return {60, 0};
    case Difficulty::Hard:
      return {50, 0};
  }
  return {50, 0};
}

int FilledAround(const Board& picture, int column, int row) {
  int filled = 0;
  for (int y = row - 1; y <= row + 1; ++y) {
    for (int x = column - 1; x <= column + 1; ++x) {
      if (x < 0 || y < 0 || x >= picture.Width() || y >= picture.Height()) continue;
      filled += picture.At(x, y) == Cell::Filled ? 1 : 0;
    }
  }
  return filled;
}

// One step of a majority rule over each cell's 3 x 3 neighbourhood (the edges count what
// they have), which turns noise into blobs.
Board Smoothed(const Board& picture) {
  Board smooth(picture.Width(), picture.Height());
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const int around = FilledAround(picture, x, y);
      const int cells = (std::min(x + 1, picture.Width() - 1) - std::max(x - 1, 0) + 1) *
                        (std::min(y + 1, picture.Height() - 1) - std::max(y - 1, 0) + 1);
      const bool filled = 2 * around > cells ||
                          (2 * around == cells && picture.At(x, y) == Cell::Filled);
      smooth.Set(x, y, filled ? Cell::Filled : Cell::Empty);
    }
  }
  return smooth;
}

Board DrawPicture(PuzzleRandom& random, int width, int height, PictureStyle style) {
  Board picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      picture.Set(x, y, random.Chance(style.fillPercent, 100) ? Cell::Filled : Cell::Empty);
    }
  }
  for (int i = 0; i < style.smoothings; ++i) picture = Smoothed(picture);
  return picture;
}

// Line logic from the empty board; the cells it leaves open.
std::vector<CellPosition> OpenCells(const Puzzle& clues) {
  Board board(clues.width, clues.height);
  Propagator propagator(clues);
  PropagationStats stats;
  (void)propagator.Run(board, stats);
  std::vector<CellPosition> open;
  for (int y = 0; y < board.Height(); ++y) {
    for (int x = 0; x < board.Width(); ++x) {
      if (board.At(x, y) == Cell::Unknown) open.push_back({x, y});
    }
  }
  return open;
}

// Flips cells that line logic cannot decide until it decides them all: each flip changes
// two clues, and the picture's own clues always have it as a solution, so once nothing is
// open the solution is unique.
Puzzle MakeUniqueByLines(Board& picture, PuzzleRandom& random) {
  for (;;) {
    Puzzle clues = CluesOf(picture);
    const std::vector<CellPosition> open = OpenCells(clues);
    if (open.empty()) return clues;
    // Many open cells: flip several at once, so a noisy 30 x 30 takes tens of rounds of
    // line logic instead of hundreds.
    const std::size_t flips = 1 + open.size() / kOpenCellsPerFlip;
    for (std::size_t i = 0; i < flips; ++i) {
      const CellPosition flip = open[random.Below(static_cast<std::uint32_t>(open.size()))];
      const Cell was = picture.At(flip.column, flip.row);
      picture.Set(flip.column, flip.row, was == Cell::Filled ? Cell::Empty : Cell::Filled);
    }
  }
}

int DistanceFromBand(const SweepBand& band, int sweeps) {
  if (sweeps < band.fewest) return band.fewest - sweeps;
  if (sweeps > band.most) return sweeps - band.most;
  return 0;
}

}  // namespace

std::string_view DifficultyName(Difficulty difficulty) {
  return kDifficultyNames[static_cast<std::size_t>(difficulty)];
}

std::optional<Difficulty> DifficultyFromName(std::string_view name) {
  for (std::size_t i = 0; i < kDifficultyNames.size(); ++i) {
    if (kDifficultyNames[i] == name) return static_cast<Difficulty>(i);
  }
  return std::nullopt;
}

SweepBand SweepBandFor(int width, int height, Difficulty difficulty) {
  const int side = std::clamp(std::max(width, height), kMinRandomSide, kMaxRandomSide);
  const BandLimits limits = kBandLimits[static_cast<std::size_t>(side / 5 - 1)];
  switch (difficulty) {
    case Difficulty::Easy:
      return {1, limits.easyMost};
    case Difficulty::Medium:
      return {limits.easyMost + 1, limits.mediumMost};
    case Difficulty::Hard:
      return {limits.mediumMost + 1, std::numeric_limits<int>::max()};
  }
  return {1, std::numeric_limits<int>::max()};
}

RandomPuzzle GenerateRandomPuzzle(const RandomPuzzleRequest& request) {
  const SweepBand band = SweepBandFor(request.width, request.height, request.difficulty);
  const PictureStyle style = StyleFor(request.difficulty);
  const std::uint64_t puzzleSeed =
      MixSeed(MixSeed(request.seed, static_cast<std::uint64_t>(request.width * 256 + request.height)),
              static_cast<std::uint64_t>(request.difficulty));
  std::optional<RandomPuzzle> nearest;
  int nearestDistance = std::numeric_limits<int>::max();
  for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
    PuzzleRandom random(MixSeed(puzzleSeed, static_cast<std::uint64_t>(attempt)));
    Board picture = DrawPicture(random, request.width, request.height, style);
    Puzzle clues = MakeUniqueByLines(picture, random);
    const int sweeps = RateByLines(clues).passes;
    const int distance = DistanceFromBand(band, sweeps);
    if (distance < nearestDistance) {
      nearestDistance = distance;
      nearest = RandomPuzzle{std::move(picture), std::move(clues), sweeps, attempt};
    }
    if (distance == 0) break;
  }
  return std::move(*nearest);
}

}  // namespace nonogram
