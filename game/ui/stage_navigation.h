// Where the player can go next from a stage: the chapter's stages in the list's order
// (normal stages, then the panels of its big stages), the next one still open, how many
// are solved, and the stage a key names.
#pragma once

#include <string>
#include <vector>

#include "game/catalogue/json_class.h"

namespace StageNavigation {

// Normal stages first, then every panel of the big stages, row by row.
std::vector<const JsonClass::StageInfo*> ChapterStages(const JsonClass::Chapter& chapter);

// The first unsolved stage after `current` in the chapter's order, going round to its
// start; never `current` itself. Null when every other stage is solved.
const JsonClass::StageInfo* NextOpenStage(const JsonClass::Chapter& chapter, const JsonClass::StageInfo& current);

struct Progress {
  int solved = 0;
  int total = 0;
};
Progress ChapterProgress(const JsonClass::Chapter& chapter);
// "7/14".
std::string ProgressText(const Progress& progress);

// The big stage the stage of that key is a panel of, or null.
const JsonClass::BigStage* BigStageOf(const JsonClass::Chapter& chapter, const std::string& key);

// Whether the chapter holds the stage of that key.
bool HoldsStage(const JsonClass::Chapter& chapter, const std::string& key);

}  // namespace StageNavigation
