// The answers popups give their openers: the first of the values a popup closes with.
#pragma once

#include <string_view>

namespace PopupResult {

// The pause popup.
inline constexpr std::string_view kResetPlay = "reset_play";
inline constexpr std::string_view kReturnToPlay = "return_to_play";
// The pause and the fail popup: leave the stage for the stage list.
inline constexpr std::string_view kPuzzleList = "puzzle_list";
// The fail popup: play the stage again, or go on with the lives an advert gave.
inline constexpr std::string_view kReplay = "replay";
inline constexpr std::string_view kReward = "reward";
// The stage list: a stage was chosen, or the list was closed.
inline constexpr std::string_view kPlay = "play";
inline constexpr std::string_view kClose = "close";
// The gallery moved the game to another chapter.
inline constexpr std::string_view kMove = "move";

}  // namespace PopupResult
