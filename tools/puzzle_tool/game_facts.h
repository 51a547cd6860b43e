// What the game takes for granted about its resources: the number of chapters, the texts
// it asks for by key, the effects it plays by name and the board cells its tutorial names.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace puzzle_tool {

// Chapter indexes 0 to 10; the stage list treats index 10 as the last chapter.
inline constexpr int kChapterCount = 11;

inline constexpr std::array<std::string_view, 11> kEffectNames = {"basic_button",
                                                                  "2button_click",
                                                                  "wrong",
                                                                  "4puzzle_fail",
                                                                  "3puzzle_success",
                                                                  "5image_get",
                                                                  "A2",
                                                                  "A4",
                                                                  "A5",
                                                                  "A6",
                                                                  "A7"};

// Each text of a localization file is picked by the language index: English, Korean, Japanese.
inline constexpr int kLanguageCount = 3;

// The tutorial's ten pages; page i shows the text of key "howto" + (i + 1).
inline constexpr int kHowToPages = 10;

std::vector<std::string> RequiredLocalizationKeys();

// The clue lines the tutorial waits for, as (column, row) pairs with -1 for none; the
// how-to stage must have every column and row they name.
struct CheckLine {
  int column;
  int row;
};
inline constexpr std::array<CheckLine, 10> kHowToCheckLines = {
    {{-1, 0}, {-1, 1}, {2, -1}, {0, 0}, {0, 1}, {4, 0}, {4, 1}, {1, 0}, {3, 0}, {-1, -1}}};

}  // namespace puzzle_tool
