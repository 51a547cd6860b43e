// Stops the build at the first stage name that would not fit the stage list in the game's
// fonts (see tools/stage_names/stage_name_fit.h).
#pragma once

#include <string>
#include <vector>

#include "tools/content_builder/content_sources.h"

namespace content {

// `fontFile` is the CJK collection the game ships and draws names with.
void CheckStageNamesFit(const std::vector<ChapterSource>& chapters, const std::string& fontFile);

}  // namespace content
