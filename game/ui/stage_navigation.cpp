/*
 * Answers questions about a chapter by walking its stages, for the most part through the flat list
 * ChapterStages builds. Stages are matched by uniqueKey and not by address, so a copy of a stage
 * works as `current`. Nothing is cached: completed flags are read on each call. Returned pointers
 * lead into the chapter and must not outlive it or a change to its lists.
 */
#include "game/ui/stage_navigation.h"

#include <algorithm>

namespace StageNavigation {

std::vector<const JsonClass::StageInfo*> ChapterStages(const JsonClass::Chapter& chapter) {
  std::vector<const JsonClass::StageInfo*> stages;
  for (const JsonClass::StageInfo& stage : chapter.normalStages) stages.push_back(&stage);
  for (const JsonClass::BigStage& big : chapter.bigStages)
    for (const JsonClass::StageInfo& panel : big.stageInfos) stages.push_back(&panel);
  return stages;
}

const JsonClass::StageInfo* NextOpenStage(const JsonClass::Chapter& chapter, const JsonClass::StageInfo& current) {
  const std::vector<const JsonClass::StageInfo*> stages = ChapterStages(chapter);
  const auto at = std::find_if(stages.begin(), stages.end(),
                               [&](const JsonClass::StageInfo* s) { return s->uniqueKey == current.uniqueKey; });
  // With four stages and `current` at index 2, the search goes 3, 0, 1, 2 and its key rules out
  // the last. A `current` the chapter does not hold starts the search at 0.
  const std::size_t start = at == stages.end() ? 0 : static_cast<std::size_t>(at - stages.begin()) + 1;
  for (std::size_t i = 0; i < stages.size(); ++i) {
    const JsonClass::StageInfo* candidate = stages[(start + i) % stages.size()];
    if (!candidate->completed && candidate->uniqueKey != current.uniqueKey) return candidate;
  }
  return nullptr;
}

// Each panel counts as a stage: three normal stages and one big stage of four panels total 7.
Progress ChapterProgress(const JsonClass::Chapter& chapter) {
  Progress progress;
  for (const JsonClass::StageInfo* stage : ChapterStages(chapter)) {
    ++progress.total;
    progress.solved += stage->completed ? 1 : 0;
  }
  return progress;
}

std::string ProgressText(const Progress& progress) {
  return std::to_string(progress.solved) + "/" + std::to_string(progress.total);
}

// A normal stage's key gives null here, though HoldsStage finds it.
const JsonClass::BigStage* BigStageOf(const JsonClass::Chapter& chapter, const std::string& key) {
  for (const JsonClass::BigStage& big : chapter.bigStages)
    for (const JsonClass::StageInfo& panel : big.stageInfos)
      if (panel.uniqueKey == key) return &big;
  return nullptr;
}

bool HoldsStage(const JsonClass::Chapter& chapter, const std::string& key) {
  for (const JsonClass::StageInfo* stage : ChapterStages(chapter))
    if (stage->uniqueKey == key) return true;
  return false;
}

}  // namespace StageNavigation
