// The keys of puzzles made on the spot: "random:<W>x<H>:<easy|medium|hard>:<seed>" and
// "daily:<yyyy-mm-dd>". A key holds everything the puzzle is made from, so the same key
// is the same puzzle on every device, and progress saved under it fits the board again.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/result.h"
#include "nonogram/random_puzzle.h"

namespace Gridlo {

inline constexpr std::string_view kRandomKeyPrefix = "random";
inline constexpr std::string_view kDailyKeyPrefix = "daily";
inline constexpr std::uint64_t kMaxRandomSeed = 4294967295ULL;

// Only the one spelling of each key is taken (no leading zeros, lower case), so one puzzle
// never has two keys and two records of progress.
eng::Result<nonogram::RandomPuzzleRequest> ParseRandomStageKey(std::string_view key);
std::string RandomStageKey(const nonogram::RandomPuzzleRequest& request);

// Whether the key is a random or a daily puzzle's: stages in no chapter's list.
bool IsMadePuzzleKey(std::string_view key);

// A seed for a new random puzzle from the engine's source, so a run with a fixed --seed
// deals the same puzzles.
std::uint64_t FreshRandomSeed();

// The day number (days since 1970-01-01) of a daily key.
eng::Result<int> ParseDailyStageKey(std::string_view key);
std::string DailyStageKey(int dayNumber);

// The daily puzzle of a day: the same for every player that day. The week climbs from a
// small easy board on Monday to a large hard one on Sunday.
nonogram::RandomPuzzleRequest DailyPuzzleRequest(int dayNumber);

}  // namespace Gridlo
