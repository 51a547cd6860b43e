// Reading chapter files and building the game-wide stage list from them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/catalogue/json_class.h"

namespace Gridlo {

// One chapter file's text, with the name it is reported under when it is malformed.
struct ChapterText {
  std::string name;
  std::string text;
};

// The chapters in loading order and the flat stage list: each chapter's normal stages,
// then its big stages' panels, big stage by big stage. The list points into `chapters`.
struct Catalogue {
  Catalogue() = default;
  // Moving keeps the chapters' stage storage, so the list stays valid; a copy would not.
  Catalogue(Catalogue&&) = default;
  Catalogue& operator=(Catalogue&&) = default;
  Catalogue(const Catalogue&) = delete;
  Catalogue& operator=(const Catalogue&) = delete;

  std::vector<JsonClass::Chapter> chapters;
  std::vector<JsonClass::StageInfo*> stageInfos;
};

struct CatalogueResult {
  Catalogue catalogue;
  std::string error;  // empty when every file parsed; else names the file and the fault
};

// Members are matched by name; a missing member keeps its default. A file that is not
// JSON, or whose members have the wrong kinds, is an error naming the file.
CatalogueResult LoadCatalogue(const std::vector<ChapterText>& files);

// The flat list for chapters already in place (after they were moved or copied).
std::vector<JsonClass::StageInfo*> FlattenStages(std::vector<JsonClass::Chapter>& chapters);

}  // namespace Gridlo
