/*
 * Reads and writes puzzles as keyword lines and clue sections. ParseNonText walks the text once,
 * takes each line as a clue or a keyword depending on the open section, and collects what it finds
 * in Declared; Assemble then checks that both sections exist and agree with the size. A goal is
 * held as text until after that, because its cells can be checked only against the final width and
 * height, which may be stated later or derived from the clue counts. The formatting functions
 * write the same layout, with the size first and the goal last.
 */
#include "nonogram/non_format.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <vector>

#include "nonogram/text_trim.h"

namespace nonogram {
namespace {

std::string AtLine(int number, const std::string& message) {
  return "line " + std::to_string(number) + ": " + message;
}

// The whole token must be consumed, so "3x", an empty token and a number too large for int all
// give nullopt. A minus sign is accepted, which is why callers check the range themselves.
std::optional<int> ParseCount(std::string_view token) {
  int value = 0;
  const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
  if (error != std::errc() || end != token.data() + token.size()) return std::nullopt;
  return value;
}

// "1,2 3" -> {1, 2, 3}; "0" -> {} (an empty line).
Result<Clue> ParseClueLine(std::string_view text, int lineNumber) {
  Clue clue;
  std::vector<std::string_view> tokens;
  std::size_t start = 0;
  // The step past the last character acts as a separator, so the final token is closed like the
  // others.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const bool separator = i == text.size() || text[i] == ',' || IsSpace(text[i]);
    if (!separator) continue;
    // Spaces may repeat freely, as in "1  2" or "1, 2", but a comma that directly follows another
    // separator, as in "1,,2", has no number in front of it and fails.
    if (i > start) {
      tokens.push_back(text.substr(start, i - start));
    } else if (i < text.size() && text[i] == ',') {
      return Failure{AtLine(lineNumber, "a run length is missing around a comma")};
    }
    start = i + 1;
  }
  for (std::string_view token : tokens) {
    const std::optional<int> length = ParseCount(token);
    if (!length || *length < 0) {
      return Failure{AtLine(lineNumber, "'" + std::string(token) + "' is not a run length")};
    }
    clue.push_back(*length);
  }
  // A lone 0 becomes an empty clue here, so the check below can refuse zeros outright and a
  // returned clue holds only positive lengths.
  if (clue.size() == 1 && clue.front() == 0) return Clue{};
  for (int length : clue) {
    if (length == 0) {
      return Failure{AtLine(lineNumber, "a run of 0 is allowed only alone, for an empty line")};
    }
  }
  return clue;
}

enum class Section { None, Rows, Columns };

// The keywords of the format; inside a clue section any other line is a clue line, so a
// mistyped clue is reported where it stands instead of quietly ending the section.
bool IsKeyword(std::string_view word) {
  static constexpr std::string_view kKeywords[] = {
      "catalogue", "title",  "by",    "copyright", "license",  "licence", "width",
      "height",    "rows",   "columns", "goal",    "solution", "color",   "colour"};
  for (std::string_view keyword : kKeywords) {
    if (word == keyword) return true;
  }
  return false;
}

// The optionals keep "not stated" apart from a stated value: a missing size can be derived, and a
// missing section is reported differently from one that was opened but has no clue lines.
struct Declared {
  std::optional<int> width;
  std::optional<int> height;
  std::optional<std::vector<Clue>> rows;
  std::optional<std::vector<Clue>> columns;
};

Result<Puzzle> Assemble(const Declared& d) {
  if (!d.rows) return Failure{"no 'rows' section"};
  if (!d.columns) return Failure{"no 'columns' section"};
  Puzzle puzzle;
  puzzle.rows = *d.rows;
  puzzle.columns = *d.columns;
  // A size that was not stated is taken from the number of clues, so three row clues without a
  // height give height 3 and the comparison below holds by itself. A stated size has to match its
  // section exactly.
  puzzle.width = d.width.value_or(static_cast<int>(puzzle.columns.size()));
  puzzle.height = d.height.value_or(static_cast<int>(puzzle.rows.size()));
  if (static_cast<int>(puzzle.rows.size()) != puzzle.height) {
    return Failure{"'rows' has " + std::to_string(puzzle.rows.size()) +
                   " clue lines but the height is " + std::to_string(puzzle.height) +
                   " (write 0 for an empty line)"};
  }
  if (static_cast<int>(puzzle.columns.size()) != puzzle.width) {
    return Failure{"'columns' has " + std::to_string(puzzle.columns.size()) +
                   " clue lines but the width is " + std::to_string(puzzle.width) +
                   " (write 0 for an empty line)"};
  }
  // Clues that fit no board still make a puzzle; the solver says why it has no solution.
  if (std::string fault = ValidatePuzzleShape(puzzle); !fault.empty()) {
    return Failure{"clues cannot describe a board: " + fault};
  }
  return puzzle;
}

void AppendClue(std::string& text, const Clue& clue) {
  // An empty clue must be written as 0: the reader skips blank lines, so the section would come
  // back one clue short.
  if (clue.empty()) text += '0';
  for (std::size_t i = 0; i < clue.size(); ++i) {
    if (i > 0) text += ',';
    text += std::to_string(clue[i]);
  }
  text += '\n';
}

std::string_view Unquoted(std::string_view text) {
  // The length test keeps a single quote character from counting as both the opening and the
  // closing one.
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
  return text;
}

Result<Board> GoalOf(std::string_view digits, int lineNumber, const Puzzle& puzzle) {
  // Both factors are widened before multiplying, so the product is not computed in int.
  const std::size_t cells = static_cast<std::size_t>(puzzle.width) * static_cast<std::size_t>(puzzle.height);
  if (digits.size() != cells)
    return Failure{AtLine(lineNumber, "the goal has " + std::to_string(digits.size()) + " cells, not " +
                                          std::to_string(puzzle.width) + "x" + std::to_string(puzzle.height))};
  Board goal(puzzle.width, puzzle.height);
  for (std::size_t i = 0; i < cells; ++i) {
    if (digits[i] != '0' && digits[i] != '1')
      return Failure{AtLine(lineNumber, "the goal holds '" + std::string(1, digits[i]) + "'; write 1 for a filled cell, 0 for an empty one")};
    // The digits run row by row: with width 5, index 7 lands in column 2 of row 1, both counted
    // from 0.
    goal.Set(static_cast<int>(i % static_cast<std::size_t>(puzzle.width)),
             static_cast<int>(i / static_cast<std::size_t>(puzzle.width)), digits[i] == '1' ? Cell::Filled : Cell::Empty);
  }
  return goal;
}

Result<NonFile> ParseNonText(std::string_view text, bool readGoal) {
  NonFile file;
  // The line number is stored with the text so that an error found after the whole file is read
  // still points at the goal's own line.
  std::optional<std::pair<std::string, int>> goal;
  // Editors on some systems start UTF-8 files with a byte-order mark.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  Declared declared;
  Section section = Section::None;
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view rawLine = text.substr(0, end);
    // The last line may have no newline; emptying the text then ends the loop.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Counted before blank lines and '#' lines are skipped, so the numbers in messages match the
    // file.
    ++lineNumber;
    const std::string_view line = Trim(rawLine);
    if (line.empty() || line.front() == '#') continue;

    const std::string_view firstWord = line.substr(0, line.find_first_of(" \t"));
    // A leading digit marks a clue line everywhere, so a stray one outside a section is reported.
    // Inside a section "x 2" is taken as a clue too and fails as a run length, while outside one
    // an unknown word is ignored.
    const bool clueLine = std::isdigit(static_cast<unsigned char>(line.front())) != 0 ||
                          (section != Section::None && !IsKeyword(firstWord));
    if (clueLine) {
      if (section == Section::None) {
        return Failure{AtLine(lineNumber, "clue line outside a 'rows' or 'columns' section")};
      }
      Result<Clue> clue = ParseClueLine(line, lineNumber);
      if (!clue.ok()) return Failure{clue.error().message};
      auto& clues = section == Section::Rows ? declared.rows : declared.columns;
      // The optional surely holds a vector here, because a section is opened only after its
      // emplace below.
      clues->push_back(std::move(clue).value());
      continue;
    }

    // Any keyword ends the open section, even one that is otherwise ignored. As a second 'rows' or
    // 'columns' is refused, the clues of a section must stand together, with only blank lines and
    // '#' lines between them.
    section = Section::None;
    const std::size_t split = line.find_first_of(" \t");
    const std::string_view keyword = firstWord;
    const std::string_view argument =
        split == std::string_view::npos ? std::string_view() : Trim(line.substr(split));
    if (keyword == "goal") {
      // A repeated goal replaces the earlier one, and with it the line number; titles and sizes
      // are likewise taken from the last mention.
      goal.emplace(std::string(Unquoted(argument)), lineNumber);
    } else if (keyword == "title") {
      file.title = std::string(Unquoted(argument));
    } else if (keyword == "width" || keyword == "height") {
      const std::optional<int> size = ParseCount(argument);
      if (!size || *size < 1) {
        return Failure{AtLine(lineNumber, std::string(keyword) + " needs a whole number of at "
                                                                 "least 1")};
      }
      (keyword == "width" ? declared.width : declared.height) = *size;
    } else if (keyword == "rows" || keyword == "columns") {
      auto& clues = keyword == "rows" ? declared.rows : declared.columns;
      if (clues) {
        return Failure{AtLine(lineNumber, "a second '" + std::string(keyword) + "' section")};
      }
      clues.emplace();
      section = keyword == "rows" ? Section::Rows : Section::Columns;
    }
    // Any other keyword is a detail of the format the game does not need.
  }
  Result<Puzzle> puzzle = Assemble(declared);
  if (!puzzle) return puzzle.error();
  file.puzzle = std::move(puzzle).value();
  // Must follow the assignment of file.puzzle, whose size GoalOf measures the digits against. When
  // readGoal is false, file.goal stays unset even if the text had a goal.
  if (goal && readGoal) {
    Result<Board> board = GoalOf(goal->first, goal->second, file.puzzle);
    if (!board) return board.error();
    file.goal = std::move(board).value();
  }
  return file;
}

}  // namespace

// The clue readers (the puzzle tool, the checks) never needed the goal: a goal they cannot
// read does not stop them.
Result<Puzzle> ParseNon(std::string_view text) {
  Result<NonFile> file = ParseNonText(text, false);
  if (!file) return file.error();
  return std::move(file).value().puzzle;
}

Result<NonFile> ParseNonFile(std::string_view text) { return ParseNonText(text, true); }

// The size is always written out, so reading the text back also checks the number of clues in both
// sections.
std::string FormatNon(const Puzzle& puzzle) {
  std::string text = "width " + std::to_string(puzzle.width) + "\nheight " +
                     std::to_string(puzzle.height) + "\n\nrows\n";
  for (const Clue& clue : puzzle.rows) AppendClue(text, clue);
  text += "\ncolumns\n";
  for (const Clue& clue : puzzle.columns) AppendClue(text, clue);
  return text;
}

std::string FormatNonFile(const NonFile& file) {
  std::string text;
  if (!file.title.empty()) {
    std::string title = file.title;
    // The title has to stay on one line, since the reader would take text after a line break as a
    // line of its own. Double quotes inside it become single ones, so such a title does not read
    // back unchanged.
    for (char& c : title) {
      if (c == '"') c = '\'';
      if (c == '\n' || c == '\r') c = ' ';
    }
    text += "title \"" + title + "\"\n";
  }
  text += FormatNon(file.puzzle);
  if (file.goal) {
    // Uses the row-by-row order GoalOf expects. A cell that is not filled is written as 0, so an
    // unknown cell reads back as empty.
    text += "\ngoal \"";
    for (int row = 0; row < file.goal->Height(); ++row)
      for (int column = 0; column < file.goal->Width(); ++column)
        text += file.goal->At(column, row) == Cell::Filled ? '1' : '0';
    text += "\"\n";
  }
  return text;
}

}  // namespace nonogram
