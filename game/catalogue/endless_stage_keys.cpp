/*
 * Converts between the text keys of made puzzles and the requests they stand for. Parsing splits a
 * key at its colons, checks each part strictly and refuses the whole key if one part is wrong.
 * Daily keys carry only a date; DailyPuzzleRequest derives board size, difficulty and seed from
 * the day number. Random and daily seeds come from separate ranges, so the two kinds do not share
 * a request.
 */
#include "game/catalogue/endless_stage_keys.h"

#include <array>
#include <charconv>
#include <optional>

#include "engine/platform/random.h"
#include "game/support/calendar_date.h"

namespace Gridlo {
namespace {

using nonogram::Difficulty;

const char* const kRandomKeyForm =
    "random:<W>x<H>:<easy|medium|hard>:<seed>, sides 5 to 30, seed 0 to 4294967295";

// Digits without a sign or a leading zero, within `most`.
std::optional<std::uint64_t> CanonicalNumber(std::string_view text, std::uint64_t most) {
  // The largest 64-bit value has 20 digits, so longer text cannot fit; "0" passes but "07" does
  // not.
  if (text.empty() || text.size() > 20 || (text.size() > 1 && text[0] == '0')) return std::nullopt;
  if (text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A 20-digit number can still overflow, which from_chars reports as an error; the limit is
  // compared only after that.
  if (error != std::errc() || end != text.data() + text.size() || value > most) return std::nullopt;
  return value;
}

// Splits "a:b:c" into exactly `count` parts.
template <std::size_t count>
std::optional<std::array<std::string_view, count>> SplitColons(std::string_view text) {
  std::array<std::string_view, count> parts;
  for (std::size_t i = 0; i < count; ++i) {
    // The last part takes all the remaining text, so no colon is looked for there.
    const std::size_t colon = i + 1 == count ? std::string_view::npos : text.find(':');
    if (i + 1 < count && colon == std::string_view::npos) return std::nullopt;
    parts[i] = text.substr(0, colon);
    if (colon != std::string_view::npos) text.remove_prefix(colon + 1);
  }
  // With a count of 2, "a:b:c" would leave "b:c" as the last part; a colon left over means too
  // many parts.
  if (parts[count - 1].find(':') != std::string_view::npos) return std::nullopt;
  return parts;
}

constexpr std::uint64_t kDailySeedBase = 1ULL << 40;  // above every seed a random key can give

struct DailyShape {
  int side;
  Difficulty difficulty;
};
// Indexed directly by Weekday(), so the order of the entries must match its numbering. Changing an
// entry changes the puzzle behind every daily key of that weekday, including boards already saved
// under it.
constexpr std::array<DailyShape, 7> kDailyWeek = {{
    {10, Difficulty::Easy},    // Monday
    {10, Difficulty::Medium},
    {15, Difficulty::Easy},
    {15, Difficulty::Medium},
    {15, Difficulty::Hard},
    {20, Difficulty::Medium},
    {20, Difficulty::Hard},    // Sunday
}};

}  // namespace

eng::Result<nonogram::RandomPuzzleRequest> ParseRandomStageKey(std::string_view key) {
  const auto refused = [&] {
    return eng::Error{std::string(key) + " is not a random puzzle's key (" + kRandomKeyForm + ")"};
  };
  const auto parts = SplitColons<4>(key);
  if (!parts || (*parts)[0] != kRandomKeyPrefix) return refused();
  const std::string_view size = (*parts)[1];
  const std::size_t cross = size.find('x');
  if (cross == std::string_view::npos) return refused();
  // The split is at the first x, so "10x10x5" leaves "10x5" as the height, which is refused for
  // not being all digits.
  const auto width = CanonicalNumber(size.substr(0, cross), nonogram::kMaxRandomSide);
  const auto height = CanonicalNumber(size.substr(cross + 1), nonogram::kMaxRandomSide);
  const auto difficulty = nonogram::DifficultyFromName((*parts)[2]);
  const auto seed = CanonicalNumber((*parts)[3], kMaxRandomSeed);
  if (!width || !height || !difficulty || !seed) return refused();
  // CanonicalNumber checks only the upper limit, so the lower one is checked here; the casts to
  // int below rely on the upper one.
  if (*width < nonogram::kMinRandomSide || *height < nonogram::kMinRandomSide) return refused();
  return nonogram::RandomPuzzleRequest{static_cast<int>(*width), static_cast<int>(*height),
                                    *difficulty, *seed};
}

std::string RandomStageKey(const nonogram::RandomPuzzleRequest& request) {
  // Ranges are not checked here: a request with a side above the maximum gives a key that
  // ParseRandomStageKey refuses.
  return std::string(kRandomKeyPrefix) + ":" + std::to_string(request.width) + "x" +
         std::to_string(request.height) + ":" + std::string(nonogram::DifficultyName(request.difficulty)) +
         ":" + std::to_string(request.seed);
}

bool IsMadePuzzleKey(std::string_view key) {
  return ParseRandomStageKey(key).ok() || ParseDailyStageKey(key).ok();
}

// The maximum is 32 one-bits, so the mask keeps the low 32 bits and each result is a seed the
// parser accepts.
std::uint64_t FreshRandomSeed() { return eng::Random::Shared().NextBits() & kMaxRandomSeed; }

eng::Result<int> ParseDailyStageKey(std::string_view key) {
  const auto parts = SplitColons<2>(key);
  const auto date = parts && (*parts)[0] == kDailyKeyPrefix ? ParseIsoDate((*parts)[1]) : std::nullopt;
  if (!date) {
    return eng::Error{std::string(key) +
                      " is not a daily puzzle's key (daily:<yyyy-mm-dd>, a date from 1970 on)"};
  }
  return DayNumber(*date);
}

std::string DailyStageKey(int dayNumber) {
  return std::string(kDailyKeyPrefix) + ":" + FormatIsoDate(DateOfDayNumber(dayNumber));
}

nonogram::RandomPuzzleRequest DailyPuzzleRequest(int dayNumber) {
  // Adding 2^31 to the day keeps the sum from going negative: the lowest int gives exactly
  // kDailySeedBase, and day 0 gives kDailySeedBase + 2147483648. Neighbouring days differ by one,
  // so each day has its own seed.
  const DailyShape shape = kDailyWeek[static_cast<std::size_t>(Weekday(dayNumber))];
  return {shape.side, shape.side, shape.difficulty,
          kDailySeedBase + static_cast<std::uint64_t>(static_cast<std::int64_t>(dayNumber) + (1LL << 31))};
}

}  // namespace Gridlo
