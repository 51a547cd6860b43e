// The content sources as read from content/: chapters with their stages and pictures,
// themes, texts. Loading validates everything the game relies on and throws a
// ContentError naming the file at fault.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "tools/content_builder/image.h"

namespace content {

using Texts3 = std::array<std::string, 3>;  // English, Korean, Japanese

struct StageSource {
  Texts3 name;
  std::string picturePath;
  Image picture;
};

struct BigStageSource {
  Texts3 name;
  std::string picturePath;
  Image picture;
  int xCount = 0;
  int yCount = 0;
  int PanelWidth() const { return picture.Width() / xCount; }
  int PanelHeight() const { return picture.Height() / yCount; }
};

struct ChapterSource {
  std::string file;
  int index = 0;
  Texts3 name;
  Texts3 info;
  std::string theme;
  std::vector<StageSource> normalStages;
  std::vector<BigStageSource> bigStages;
};

enum class Pattern { Dots, Stripes, Checks, Waves, Stars, Snow, Hearts };

struct Theme {
  Rgba top, bottom, accent;
  Pattern pattern = Pattern::Dots;
  // The icon font's name of the large icon on the chapter's cover.
  std::string icon = "image";
};

// Allowed stage sides: the board's clue layout and its thick fifth grid lines assume
// multiples of five up to 30.
inline constexpr int kMinStageSide = 5;
inline constexpr int kMaxStageSide = 30;
inline constexpr int kMaxPanelCount = 4;
bool IsAllowedStageSide(int side);

// Pale colours darkened, hue kept, to kMinCellContrast against the board's empty cell, so
// that every coloured cell reads as coloured (nonogram/colour_contrast.h).
Image DarkenedForTheBoard(Image picture);

// Reads a picture source: ".png" or ".txt" (a text grid).
Image LoadPicture(const std::string& path);

std::map<std::string, Theme> LoadThemes(const std::string& path);

class ContentRulesCheck;

// Reads every "*.json" of `chaptersDir` in name order; `picturesDir` is the root the
// chapters' picture paths are relative to. With `rules`, every stage and panel is held to
// the content rules as soon as it is read.
std::vector<ChapterSource> LoadChapters(const std::string& chaptersDir,
                                        const std::string& picturesDir,
                                        const std::map<std::string, Theme>& themes,
                                        ContentRulesCheck* rules = nullptr);

}  // namespace content
