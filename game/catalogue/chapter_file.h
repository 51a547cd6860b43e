// Reading chapter files and building the game-wide stage list from them. The game and the
// puzzle tool both read chapter files through this one loader; the tool adds its stricter
// content rules on top.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "game/catalogue/json_class.h"

namespace Gridlo {

// One chapter file's text, with the name its faults are reported under.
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

struct PictureSize {
  int width = 0;
  int height = 0;
};

// One file as far as it could be read, and one line per fault: "<name>: <member> <problem>",
// members named by their path ("normalStages[2].width").
//
// Members are matched by name; members the records do not have are ignored; a missing or
// null member keeps its default. A member of the wrong JSON type, a number that is not a
// whole 32-bit one, or a list of names that is not 3 strings (English, Korean, Japanese)
// is a fault.
struct ChapterFileRead {
  JsonClass::Chapter chapter;
  std::vector<std::string> faults;
};
ChapterFileRead ReadChapterFile(std::string_view text, const std::string& name);

// What the game relies on in a loaded catalogue, one line per fault: each chapter's index
// is its position; each stage's key is its position in the flat list; sides are 1 to
// GameFacts::kMaxStageSide; a big stage has xCount x yCount panels, both at least 1; and,
// when the total picture's size is given, every rectangle lies inside it.
// `fileNames` names the chapters' files in the same order.
std::vector<std::string> CheckCatalogue(const std::vector<JsonClass::Chapter>& chapters,
                                        const std::vector<std::string>& fileNames,
                                        std::optional<PictureSize> totalPicture);

// Why a catalogue could not be used: every fault, one line each (at least one).
struct CatalogueFaults {
  std::vector<std::string> faults;
  // The first fault, and how many more there are: "... (and 2 more)".
  std::string Summary() const;
};

using CatalogueResult = eng::Result<Catalogue, CatalogueFaults>;

// Reads every file, then checks the whole; any fault makes it an error.
CatalogueResult LoadCatalogue(const std::vector<ChapterText>& files,
                              std::optional<PictureSize> totalPicture = std::nullopt);

// The flat list for chapters already in place (after they were moved or copied).
std::vector<JsonClass::StageInfo*> FlattenStages(std::vector<JsonClass::Chapter>& chapters);

// How a stage is named in fault lines: `stage 12 "lens"`.
std::string DescribeStage(const JsonClass::StageInfo& stage);
std::string DescribeBigStage(const JsonClass::BigStage& big);

}  // namespace Gridlo
