#include "nonogram/non_format.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <vector>

namespace nonogram {
namespace {

std::string_view Trim(std::string_view text) {
  const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::string AtLine(int number, const std::string& message) {
  return "line " + std::to_string(number) + ": " + message;
}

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
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const bool separator = i == text.size() || text[i] == ',' ||
                           std::isspace(static_cast<unsigned char>(text[i])) != 0;
    if (!separator) continue;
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
  if (clue.empty()) text += '0';
  for (std::size_t i = 0; i < clue.size(); ++i) {
    if (i > 0) text += ',';
    text += std::to_string(clue[i]);
  }
  text += '\n';
}

}  // namespace

Result<Puzzle> ParseNon(std::string_view text) {
  // Editors on some systems start UTF-8 files with a byte-order mark.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  Declared declared;
  Section section = Section::None;
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view rawLine = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++lineNumber;
    const std::string_view line = Trim(rawLine);
    if (line.empty() || line.front() == '#') continue;

    const std::string_view firstWord = line.substr(0, line.find_first_of(" \t"));
    const bool clueLine = std::isdigit(static_cast<unsigned char>(line.front())) != 0 ||
                          (section != Section::None && !IsKeyword(firstWord));
    if (clueLine) {
      if (section == Section::None) {
        return Failure{AtLine(lineNumber, "clue line outside a 'rows' or 'columns' section")};
      }
      Result<Clue> clue = ParseClueLine(line, lineNumber);
      if (!clue.ok()) return Failure{clue.error().message};
      auto& clues = section == Section::Rows ? declared.rows : declared.columns;
      clues->push_back(std::move(clue).value());
      continue;
    }

    section = Section::None;
    const std::size_t split = line.find_first_of(" \t");
    const std::string_view keyword = firstWord;
    const std::string_view argument =
        split == std::string_view::npos ? std::string_view() : Trim(line.substr(split));
    if (keyword == "width" || keyword == "height") {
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
    // Any other keyword is a detail of the format this tool does not need.
  }
  return Assemble(declared);
}

std::string FormatNon(const Puzzle& puzzle) {
  std::string text = "width " + std::to_string(puzzle.width) + "\nheight " +
                     std::to_string(puzzle.height) + "\n\nrows\n";
  for (const Clue& clue : puzzle.rows) AppendClue(text, clue);
  text += "\ncolumns\n";
  for (const Clue& clue : puzzle.columns) AppendClue(text, clue);
  return text;
}

}  // namespace nonogram
