// The chapter files of a resource folder in the game's loading order, read by the game's
// own loader, and the game-wide flat stage list built from them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/catalogue/json_class.h"

namespace puzzle_tool {

struct Catalogue {
  std::vector<std::string> fileNames;  // "JsonFiles/Chapter/<n>.json", in loading order
  std::vector<JsonClass::Chapter> chapters;
};

// One stage of the flat list: chapter 0's normal stages, then its big stages' panels, then
// chapter 1's, and so on.
struct FlatStage {
  const JsonClass::StageInfo* stage = nullptr;
  int chapter = 0;                               // position in the chapter list
  const JsonClass::BigStage* bigStage = nullptr;  // null for a normal stage
  int panel = 0;                                 // position among the big stage's panels
};

// Chapter files are loaded in ascending order of their number ("<n>.json"); any other file
// in the folder is a fault, since the game would read it as a chapter too. Every fault the
// game's loader finds in a file is one line of `faults`.
Catalogue LoadCatalogue(const std::filesystem::path& resourceDir, std::vector<std::string>& faults);

std::vector<FlatStage> FlatStageList(const Catalogue& catalogue);

// "JsonFiles/Chapter", "JsonFiles/Localization" below a resource folder.
std::filesystem::path ChapterFolder(const std::filesystem::path& resourceDir);
std::filesystem::path LocalizationFolder(const std::filesystem::path& resourceDir);

// The decimal text of a number without sign or leading zeros, or -1.
long long CanonicalNumber(const std::string& text);

}  // namespace puzzle_tool
