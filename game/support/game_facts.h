// What the game takes for granted about its resources, in one place for the game, the
// content builder and the puzzle tool: the number of chapters, the effects it plays by
// name, the texts it asks for by key, the tutorial's pages and the board cells it names,
// and the largest board it can show.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "game/support/sound_effects.h"

namespace GameFacts {

// The board's ground, which an empty cell shows: white. Picture colours are held to a
// contrast against it.
inline constexpr std::array<unsigned char, 3> kEmptyCellColour = {255, 255, 255};

// Chapter indexes 0 to 10; the stage list treats index 10 as the last chapter.
inline constexpr int kChapterCount = 11;

// The exit code of a run stopped by unusable content (a chapter file, the total picture).
inline constexpr int kContentErrorExitCode = 3;

// Where the chapter files and the texts live in the resource folder.
inline constexpr std::string_view kChapterFolder = "JsonFiles/Chapter";
inline constexpr std::string_view kLocalizationFolder = "JsonFiles/Localization";

// The names of the effects the game plays (sound_effects.h), in the order of Efx::kAll.
inline constexpr std::array<std::string_view, Efx::kAll.size()> kEffectNames = [] {
  std::array<std::string_view, Efx::kAll.size()> names{};
  for (std::size_t i = 0; i < names.size(); ++i) names[i] = Efx::kAll[i].Name();
  return names;
}();

// Each text of a localization file, and each name in a chapter file, is picked by the
// language index: English, Korean, Japanese.
inline constexpr int kLanguageCount = 3;

// The tutorial's ten pages; page i shows the text of key "howto" + (i + 1).
inline constexpr int kHowToPages = 10;

// The labels and messages of the pages, popups and the advert.
inline constexpr auto kFlowTextKeys = std::to_array<std::string_view>({
    "advert_not_ready", "advert_title",     "advert_reward",    "advert_skip",
    "open_play",        "intro_play",       "chapter_next",   "main_tap_to_start", "main_gallery",
    "main_back",        "complete_title",   "complete_to_list", "allclear_play",  "exit_title",
    "exit_review",      "exit_quit",        "exit_back",      "list_title",       "list_close",
    "pause_title",      "pause_reset",      "pause_list",     "pause_resume",     "fail_title",
    "fail_replay",      "fail_list",        "fail_reward",    "howto_next",       "howto_skip",
    "howto_fix_erase",  "howto_fix_cross",  "howto_fix_add_cross",
    "confirm_restart",  "confirm_restart_yes", "confirm_restart_no",
    "confirm_leave_tutorial", "confirm_leave_tutorial_yes", "confirm_leave_tutorial_no",
    "confirm_replay_tutorial", "confirm_replay_tutorial_yes", "confirm_replay_tutorial_no",
    "gallery_reason_missing", "gallery_reason_unreachable", "gallery_reason_write",
    "complete_next",    "main_continue",    "chapter_done_title", "chapter_done_info", "chapter_save",
    "confirm_play_tips", "confirm_play_tips_yes",
    "main_endless",     "main_daily",       "endless_title",  "endless_size",     "endless_difficulty",
    "endless_easy",     "endless_medium",   "endless_hard",   "endless_play",     "daily_stage_name", "complete_to_main",
    "my_import",        "my_imported",      "my_needs_guessing", "my_unproven",   "my_already",
    "my_refused",       "my_clipboard_empty", "my_export",  "my_exported",      "my_export_failed",
    "my_copied"});

// The toast shown when progress could not be written (a full disk, a vanished folder).
inline constexpr std::string_view kProgressNotSavedKey = "progress_not_saved";

// The logic hint's names of a line ("{n}" its number as the player counts),
// one sentence a rule or message ("{line}" the line, "{number}" the clue number), its way
// back, and the reasons shown beside a refused colouring.
inline constexpr std::array<std::string_view, 17> kLogicHintTextKeys = {
    "logic_hint_row",        "logic_hint_column",      "logic_hint_empty",
    "logic_hint_full",        "logic_hint_complete",   "logic_hint_gap",         "logic_hint_overlap",
    "logic_hint_overlap_any", "logic_hint_edge",       "logic_hint_unreachable", "logic_hint_contradiction",
    "logic_hint_wrong_mark",  "logic_hint_stuck",      "logic_hint_solved",      "logic_hint_back",
    "refusal_line",           "refusal_guess"};

// "intro", "allclear", "review", "howto1" to "howto10", the flow's labels and messages, the
// logic hint's.
inline std::vector<std::string> RequiredTextKeys() {
  std::vector<std::string> keys = {"intro", "allclear", "review"};
  for (int page = 1; page <= kHowToPages; ++page) keys.push_back("howto" + std::to_string(page));
  for (std::string_view key : kFlowTextKeys) keys.emplace_back(key);
  keys.emplace_back(kProgressNotSavedKey);
  for (std::string_view key : kLogicHintTextKeys) keys.emplace_back(key);
  return keys;
}

// The clue lines the tutorial waits for, as (column, row) pairs with -1 for none; the
// how-to stage must have every column and row they name.
struct CheckLine {
  int column;
  int row;
};
inline constexpr std::array<CheckLine, kHowToPages> kHowToCheckLines = {
    {{-1, 0}, {-1, 1}, {2, -1}, {0, 0}, {0, 1}, {4, 0}, {4, 1}, {1, 0}, {3, 0}, {-1, -1}}};

// Chapter and localization files hold a few kilobytes; one far larger is refused unread.
inline constexpr std::size_t kMaxTextFileBytes = 4 * 1024 * 1024;

// The longest side of a stage the board can show (a cell is then 480 / 100 canvas units).
inline constexpr int kMaxStageSide = 100;

}  // namespace GameFacts
