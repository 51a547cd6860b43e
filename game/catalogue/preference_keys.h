// Every key the game keeps in the preference store, with the kind of value it holds and
// what it reads as when absent. The store's typed front (storage_controller.h), the
// settings panel and the state dump all go through this table; the stored names never
// change, since players' files hold them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace PreferenceKeys {

enum class Kind {
  Flag,    // the integer 1 (on) or 0 (off)
  Number,  // an integer, of the values `Allows` lets through
  Text,
};

struct Key {
  std::string_view name;
  Kind kind;
  std::int32_t fallback = 0;  // a Flag's or Number's value when absent; Text reads as ""
  // For a Number, the values the game ever stores; another one reads as the fallback.
  bool (*allows)(std::int32_t) = nullptr;

  constexpr bool Allows(std::int32_t value) const {
    if (kind == Kind::Flag) return value == 0 || value == 1;
    return !allows || allows(value);
  }
};

// The completion flags, one byte a stage, as Base64 text.
inline constexpr Key kCompleteData{"CompleteData", Kind::Text};
inline constexpr Key kActiveChapterIndex{"ActiveChapterIndex", Kind::Number, 0};
// The settings panel's.
inline constexpr Key kUseBGM1{"UseBGM_1", Kind::Flag, 1};
inline constexpr Key kUseBGM2{"UseBGM_2", Kind::Flag, 1};
inline constexpr Key kUseBGM3{"UseBGM_3", Kind::Flag, 1};
// The music switch over the three tracks: off keeps the tracks chosen for when it comes back.
inline constexpr Key kUseMusic{"UseMusic", Kind::Flag, 1};
inline constexpr Key kUseSound{"UseSound", Kind::Flag, 1};
inline constexpr Key kUseMapColor{"UseMapColor", Kind::Flag, 1};
// -1 is "the picture's own colours"; 1 to 3 choose one of the fixed colours.
inline constexpr Key kMapColorIndex{"MapColorIndex", Kind::Number, -1,
                                    [](std::int32_t v) { return v == -1 || (v >= 1 && v <= 3); }};
inline constexpr Key kAutoCheck{"AutoCheck", Kind::Flag, 1};
inline constexpr Key kAutoFill{"AutoFill", Kind::Flag, 1};
inline constexpr Key kUseZoom{"UseZoom", Kind::Flag, 1};
inline constexpr Key kUseOneHandMode{"UseOneHandMode", Kind::Flag, 0};
// The magnified cells beside the finger on boards whose cells are smaller than a fingertip.
inline constexpr Key kUseLoupe{"UseLoupe", Kind::Flag, 1};
// Clue numbers that grow with the board's zoom, up to a cell's size.
inline constexpr Key kUseLargeClues{"UseLargeClues", Kind::Flag, 0};
// The settings the tutorial changed, kept until it gives them back.
inline constexpr Key kHowToBeforeAutoCheck{"HowToBeforeAutoCheck", Kind::Flag, 1};
inline constexpr Key kHowToBeforeAutoFill{"HowToBeforeAutoFill", Kind::Flag, 1};
inline constexpr Key kHowToBeforeMapColor{"HowToBeforeMapColor", Kind::Flag, 1};
// The tutorial left by its skip button: the first-run path is over.
inline constexpr Key kHowToSkipped{"HowToSkipped", Kind::Flag, 0};
// The tutorial has ended and its one card on lives, the pad and hints is still to show.
inline constexpr Key kPlayTipsDue{"PlayTipsDue", Kind::Flag, 0};
// That card has been shown: a replayed tutorial does not bring it back.
inline constexpr Key kPlayTipsShown{"PlayTipsShown", Kind::Flag, 0};
// Picture colours as they were when auto-check was turned off, given back with it.
inline constexpr Key kMapColorBeforeManualCheck{"MapColorBeforeManualCheck", Kind::Flag, 1};
// The key of the stage played last, for the main page's Continue.
inline constexpr Key kLastStageKey{"LastStageKey", Kind::Text};
// The endless popup's last choice: the board's side (5 to 30 in steps of 5) and the
// difficulty (0 easy, 1 medium, 2 hard).
inline constexpr Key kEndlessSide{"EndlessSide", Kind::Number, 10,
                                  [](std::int32_t v) { return v >= 5 && v <= 30 && v % 5 == 0; }};
inline constexpr Key kEndlessDifficulty{"EndlessDifficulty", Kind::Number, 0,
                                        [](std::int32_t v) { return v >= 0 && v <= 2; }};

inline constexpr std::array kAll = {kCompleteData, kActiveChapterIndex, kUseBGM1,          kUseBGM2,
                                    kUseBGM3,      kUseMusic,           kUseSound,         kUseMapColor,      kMapColorIndex,
                                    kAutoCheck,    kAutoFill,           kUseZoom,          kUseOneHandMode,   kUseLoupe, kUseLargeClues,
                                    kHowToBeforeAutoCheck, kHowToBeforeAutoFill, kHowToBeforeMapColor,
                                    kHowToSkipped, kPlayTipsDue, kPlayTipsShown, kMapColorBeforeManualCheck, kLastStageKey,
                                    kEndlessSide, kEndlessDifficulty};

// The table's entry for a stored name, or null.
constexpr const Key* Find(std::string_view name) {
  for (const Key& key : kAll)
    if (key.name == name) return &key;
  return nullptr;
}

}  // namespace PreferenceKeys
