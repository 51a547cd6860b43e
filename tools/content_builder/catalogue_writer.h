// Places every stage's picture in the total picture and writes the chapter files that
// point into it. Stage keys follow the game's flat stage list: per chapter its normal
// stages, then each big stage's panels row by row from the top.
#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "tools/content_builder/content_sources.h"
#include "tools/content_builder/image.h"

namespace content {

inline constexpr int kTotalPictureWidth = 512;

struct BuiltCatalogue {
  Image totalPicture;
  std::vector<nlohmann::json> chapterFiles;  // by chapter index
  int stageCount = 0;
};

BuiltCatalogue BuildCatalogue(const std::vector<ChapterSource>& chapters);

}  // namespace content
