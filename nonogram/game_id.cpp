/*
 * Reads and writes a puzzle as one line of text: the size, a colon, then the clues of the columns
 * and of the rows, with '/' between lines and '.' between runs. ParseGameId checks the size, hands
 * each field to ParseClue and ends with ValidatePuzzleShape. Bad input comes back as a Failure
 * with a message for the user, and no partial puzzle is returned.
 */
#include "nonogram/game_id.h"

#include <charconv>
#include <optional>

#include "nonogram/text_trim.h"

namespace nonogram {
namespace {

// Nine digits at most keep the value within an int, so the from_chars result needs no check.
// Signs, spaces and empty text give nullopt; leading zeros pass, so "007" is 7.
std::optional<int> WholeNumber(std::string_view digits) {
  if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  int value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

// Lines are counted from 0 with the columns first: at width 5, index 4 is "column 5" and index 5
// is "row 1".
std::string LineName(int index, int width) {
  return index < width ? "column " + std::to_string(index + 1) : "row " + std::to_string(index - width + 1);
}

// "1.2.3" -> {1, 2, 3}; "" and "0" -> {}.
Result<Clue> ParseClue(std::string_view text, const std::string& where) {
  Clue clue;
  if (text.empty() || text == "0") return clue;
  std::size_t start = 0;
  // The <= matters for a trailing dot: in "3." the second pass starts at 2, the text's size, and
  // refuses the empty token. After a proper last token start is size + 1 and the loop ends.
  while (start <= text.size()) {
    const std::size_t dot = std::min(text.find('.', start), text.size());
    const std::string_view token = text.substr(start, dot - start);
    const std::optional<int> length = WholeNumber(token);
    if (!length) return Failure{where + ": '" + std::string(token) + "' is not a run length"};
    if (*length == 0) return Failure{where + ": a run of 0 is allowed only alone, for an empty line"};
    clue.push_back(*length);
    start = dot + 1;
  }
  return clue;
}

void AppendClue(std::string& text, const Clue& clue) {
  for (std::size_t i = 0; i < clue.size(); ++i) {
    if (i > 0) text += '.';
    text += std::to_string(clue[i]);
  }
}

}  // namespace

// Tests the form of the size only, not its range or the clues: "0x0:" passes here and fails in
// ParseGameId.
bool LooksLikeGameId(std::string_view text) {
  text = Trim(text);
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) return false;
  const std::string_view size = text.substr(0, colon);
  const std::size_t cross = size.find('x');
  return cross != std::string_view::npos && WholeNumber(size.substr(0, cross)) && WholeNumber(size.substr(cross + 1));
}

Result<Puzzle> ParseGameId(std::string_view text) {
  text = Trim(text);
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) return Failure{"a game ID starts with its size and a colon, such as 5x5:"};
  const std::string_view size = text.substr(0, colon);
  const std::size_t cross = size.find('x');
  const std::optional<int> width = cross == std::string_view::npos ? std::nullopt : WholeNumber(size.substr(0, cross));
  const std::optional<int> height = cross == std::string_view::npos ? std::nullopt : WholeNumber(size.substr(cross + 1));
  if (!width || !height || *width < 1 || *height < 1 || *width > kMaxSide || *height > kMaxSide)
    return Failure{"'" + std::string(size) + "' is not a size such as 10x15 (each side from 1 to " +
                   std::to_string(kMaxSide) + ")"};
  Puzzle puzzle;
  puzzle.width = *width;
  puzzle.height = *height;
  const int lines = *width + *height;
  std::string_view rest = text.substr(colon + 1);
  for (int index = 0; index < lines; ++index) {
    const std::size_t slash = rest.find('/');
    // Each field but the last must end in a slash. "2x1:1/1" has three lines to fill, finds no
    // slash at index 1 and reports a stop after 2 of 3.
    if (slash == std::string_view::npos && index < lines - 1)
      return Failure{"the clues stop after " + std::to_string(index + 1) + " of " + std::to_string(lines) +
                     " lines (" + std::to_string(*width) + " columns, then " + std::to_string(*height) + " rows)"};
    // Without a slash the count is npos, which takes all that remains, so the last field needs no
    // case of its own.
    const std::string_view field = rest.substr(0, slash);
    Result<Clue> clue = ParseClue(field, LineName(index, *width));
    if (!clue) return clue.error();
    (index < *width ? puzzle.columns : puzzle.rows).push_back(std::move(clue).value());
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    // A slash after the last line counts as one more field even with nothing behind it, so
    // "1x1:1/1/" is refused.
    if (index == lines - 1 && slash != std::string_view::npos)
      return Failure{"more than " + std::to_string(lines) + " lines of clues for a " + std::string(size) + " puzzle"};
  }
  if (std::string fault = ValidatePuzzleShape(puzzle); !fault.empty()) return Failure{"clues cannot describe a board: " + fault};
  return puzzle;
}

// An empty clue becomes an empty field, which ParseClue reads back as empty: columns {1} and {}
// with row {1} give "2x1:1//1".
std::string FormatGameId(const Puzzle& puzzle) {
  std::string text = std::to_string(puzzle.width) + "x" + std::to_string(puzzle.height) + ":";
  bool first = true;
  for (const auto* clues : {&puzzle.columns, &puzzle.rows})
    for (const Clue& clue : *clues) {
      // `first` spans both lists, so a slash also joins the last column to the first row.
      if (!first) text += '/';
      first = false;
      AppendClue(text, clue);
    }
  return text;
}

}  // namespace nonogram
