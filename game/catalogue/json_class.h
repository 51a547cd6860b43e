// The catalogue records read from the chapter files.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace JsonClass {

// A text per language: [0] English, [1] Korean, [2] Japanese.
using LocalizedTexts = std::array<std::string, 3>;

struct StageInfo {
  StageInfo() = default;
  StageInfo(std::string uniqueKey_, LocalizedTexts name_, int x_, int y_, int width_, int height_)
      : uniqueKey(std::move(uniqueKey_)), name(std::move(name_)), x(x_), y(y_), width(width_),
        height(height_) {}

  std::string uniqueKey;  // its position in the game-wide stage list; "0" is the how-to stage
  LocalizedTexts name;
  int x = 0;       // left edge of its rectangle in the total picture
  int y = 0;       // bottom edge, from the picture's bottom
  int width = 0;   // columns
  int height = 0;  // rows
  bool completed = false;
};

// A picture made of several stages, its panels, row by row from the top.
struct BigStage {
  LocalizedTexts name;  // name[0] also keys the joined picture in the picture cache
  int xCount = 0;
  int yCount = 0;
  std::vector<StageInfo> stageInfos;

  bool IsCompleted() const;
};

struct Chapter {
  LocalizedTexts name;
  LocalizedTexts info;
  int index = 0;
  std::vector<StageInfo> normalStages;
  std::vector<BigStage> bigStages;

  bool IsCompleted() const;
};

}  // namespace JsonClass
