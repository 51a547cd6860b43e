// The sound effects the game plays. Only `Efx` can make an `Effect`, so playing an effect
// that is not in this list does not compile; the content builder and the puzzle tool read
// the same list (GameFacts::kEffectNames) to make and check the clips.
#pragma once

#include <array>
#include <string_view>

class Effect {
 public:
  constexpr std::string_view Name() const { return name_; }
  constexpr bool operator==(const Effect&) const = default;

 private:
  friend struct Efx;
  constexpr explicit Effect(std::string_view name) : name_(name) {}

  std::string_view name_;
};

struct Efx {
  static constexpr Effect kButton{"basic_button"};       // a toggle, undo, hint, popup and pad button
  static constexpr Effect kCellStep{"2button_click"};    // a stroke reaches a new cell; O, X, centre down
  static constexpr Effect kWrong{"wrong"};               // a life is lost
  static constexpr Effect kStageFail{"4puzzle_fail"};    // the last life is lost
  static constexpr Effect kStageClear{"3puzzle_success"};  // the completion page
  static constexpr Effect kPictureGet{"5image_get"};     // the chapter-completion and exit pages
  static constexpr Effect kOpen{"A2"};                   // a panel or the gallery opens
  static constexpr Effect kPause{"A4"};                  // the pause button
  static constexpr Effect kClickEffect{"A5"};            // the tap-here effect
  static constexpr Effect kForward{"A6"};                // going forward
  static constexpr Effect kBack{"A7"};                   // going back or closing

  static constexpr std::array kAll = {kButton, kCellStep, kWrong, kStageFail, kStageClear, kPictureGet,
                                      kOpen,   kPause,    kClickEffect, kForward, kBack};
};

// Each effect is its own clip.
static_assert([] {
  for (std::size_t i = 0; i < Efx::kAll.size(); ++i)
    for (std::size_t j = i + 1; j < Efx::kAll.size(); ++j)
      if (Efx::kAll[i] == Efx::kAll[j]) return false;
  return true;
}());
