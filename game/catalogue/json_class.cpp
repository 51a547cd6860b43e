/*
 * Works out whether a big stage or a whole chapter is finished from its stages' completed flags,
 * afresh on each call.
 */
#include "game/catalogue/json_class.h"

#include <algorithm>

namespace JsonClass {

bool BigStage::IsCompleted() const {
  return std::all_of(stageInfos.begin(), stageInfos.end(),
                     [](const StageInfo& s) { return s.completed; });
}

// An empty list counts as finished, so a chapter without big stages depends on its normal stages
// alone.
bool Chapter::IsCompleted() const {
  return std::all_of(normalStages.begin(), normalStages.end(),
                     [](const StageInfo& s) { return s.completed; }) &&
         std::all_of(bigStages.begin(), bigStages.end(),
                     [](const BigStage& b) { return b.IsCompleted(); });
}

}  // namespace JsonClass
