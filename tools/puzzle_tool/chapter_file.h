// The chapter files as the game reads them: members matched by name, members the records do
// not have ignored, missing members at their defaults. A member of the wrong JSON type is a
// fault here (the game would fail on it), reported with its path in the file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace puzzle_tool {

struct StageRecord {
  std::string uniqueKey;
  std::vector<std::string> name;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

struct BigStageRecord {
  std::vector<std::string> name;
  int xCount = 0;
  int yCount = 0;
  std::vector<StageRecord> stageInfos;  // row by row from the top, each row left to right
};

struct ChapterRecord {
  std::vector<std::string> name;
  std::vector<std::string> info;
  int index = 0;
  std::vector<StageRecord> normalStages;
  std::vector<BigStageRecord> bigStages;
};

// Appends one line per fault to `faults`, each starting with `where` (the file's name).
ChapterRecord ParseChapter(std::string_view text, const std::string& where,
                           std::vector<std::string>& faults);

}  // namespace puzzle_tool
