/*
 * Scans a board for cells that a hint could correct, then draws some of them by index. Board,
 * solution and index source come in as functions, so nothing is stored between calls.
 */
#include "game/board/hint_rules.h"

#include <algorithm>

namespace Gridlo {

CellMotions CollectHintCandidates(int width, int height, const CellStateAt& stateAt,
                                  const SolutionAt& solutionAt, bool autoCheck) {
  CellMotions candidates;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const CellState state = stateAt(x, y);
      if (solutionAt(x, y)) {
        if (state == CellState::None || state == CellState::Cross)
          candidates.emplace_back(x, y, state, CellState::Color);
      } else if (!autoCheck && state == CellState::Color) {
        candidates.emplace_back(x, y, state, CellState::Cross);
      }
    }
  }
  return candidates;
}

CellMotions PickHints(CellMotions candidates, int fixCount, const std::function<int(int)>& pickIndex) {
  CellMotions picked;
  for (int i = 0; i < fixCount; ++i) {
    // With 3 candidates and a fixCount of 3, two are picked and the third stays.
    if (candidates.size() <= 1) break;
    const int n = static_cast<int>(candidates.size());
    // The clamp keeps the erase below in range whatever pickIndex returns.
    const int k = std::clamp(pickIndex(n), 0, n - 1);
    picked.push_back(candidates[static_cast<std::size_t>(k)]);
    // Erasing the pick means the same entry cannot be drawn twice.
    candidates.erase(candidates.begin() + k);
  }
  return picked;
}

int HintFixCount(int width) { return width < 10 ? 2 : 3; }

// Integer division: 5 gives 3 lives, 10 gives 4, 15 gives 5, and 12 also gives 4.
int GetStartLifeCountPerMapSize(int mapsize) { return mapsize / 5 + 2; }

// Rewards add two lives each; a saved count beyond ten of them is taken as damage.
int MaxLifeCount(int mapsize) { return GetStartLifeCountPerMapSize(mapsize) + 2 * 10; }

}  // namespace Gridlo
