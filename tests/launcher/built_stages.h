// The stages of the built resources with their solutions, read with the game's own loader,
// for tests that play them through the gridlo program.
#pragma once

#include <string>
#include <vector>

namespace gridlo::testing {

struct BuiltStage {
  std::string key;
  int chapter = 0;
  int bigStage = -1;  // a panel's big stage, counted in its chapter; -1 for a normal stage
  int width = 0;
  int height = 0;
  std::vector<std::vector<bool>> cells;  // [y][x], y = 0 the bottom row

  bool At(int x, int y) const { return cells[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]; }
};

// Every stage in the game-wide order; a failure to read them is a test failure.
std::vector<BuiltStage> LoadBuiltStages();

}  // namespace gridlo::testing
