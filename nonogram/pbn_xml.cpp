/*
 * Reads an XML puzzle in two steps. The scanner first flattens the whole text into a list of tags,
 * each carrying the text in front of it; then one loop walks that list and remembers where it
 * stands in a set of flags and a pointer to the open clue section. An opening tag sets a flag, and
 * the content is taken when the matching closing tag arrives with it. The goal image is checked
 * last, once the clues have given the size of the board.
 */
#include "nonogram/pbn_xml.h"

#include <cctype>
#include <charconv>
#include <map>
#include <vector>

#include "nonogram/text_trim.h"

namespace nonogram {
namespace {

struct Tag {
  std::string name;
  // The transparent std::less<> lets Attribute look up a string_view without building a string.
  std::map<std::string, std::string, std::less<>> attributes;
  bool closing = false;      // </name>
  bool selfClosing = false;  // <name/>
  int line = 1;
  std::string textBefore;  // the character data between the previous tag and this one
};

// The document as a flat list of tags, each with the text in front of it. Enough of XML
// for these files: comments, declarations and the doctype are skipped, the five named
// entities decoded.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  // Each turn decodes the text up to the next '<', then skips a comment or declaration or reads a
  // tag. Text after the last tag is still decoded, so a stray '&' there fails, but it is not kept.
  Result<std::vector<Tag>> Scan() {
    std::vector<Tag> tags;
    std::string pending;
    while (at_ < text_.size()) {
      const std::size_t open = text_.find('<', at_);
      const std::string_view chunk = text_.substr(at_, open == std::string_view::npos ? std::string_view::npos : open - at_);
      Result<std::string> decoded = Decode(chunk);
      if (!decoded) return decoded.error();
      // Text adds up across skipped comments, so "1<!-- x -->2" reaches the next tag as "12".
      pending += decoded.value();
      Advance(chunk.size());
      if (open == std::string_view::npos) break;
      // Comments must be tested before "<!", since that branch stops at the first '>', which may
      // stand inside a comment.
      if (Starts("<!--")) {
        if (!SkipPast("-->")) return Failure{AtLine("a comment is not closed")};
        continue;
      }
      if (Starts("<?") || Starts("<!")) {
        if (!SkipPast(">")) return Failure{AtLine("a declaration is not closed")};
        continue;
      }
      Result<Tag> tag = ReadTag();
      if (!tag) return tag.error();
      tag.value().textBefore = std::move(pending);
      pending.clear();
      tags.push_back(std::move(tag).value());
    }
    return tags;
  }

  int Line() const { return line_; }

 private:
  bool Starts(std::string_view prefix) const { return text_.substr(at_).starts_with(prefix); }
  // The position moves only here, so that the line count stays in step with it.
  void Advance(std::size_t count) {
    for (std::size_t i = 0; i < count && at_ < text_.size(); ++i, ++at_)
      if (text_[at_] == '\n') ++line_;
  }
  // On failure the position stays, so the message names the line where the comment or declaration
  // opens.
  bool SkipPast(std::string_view end) {
    const std::size_t found = text_.find(end, at_);
    if (found == std::string_view::npos) return false;
    Advance(found + end.size() - at_);
    return true;
  }
  std::string AtLine(const std::string& message) const { return "line " + std::to_string(line_) + ": " + message; }

  Result<std::string> Decode(std::string_view chunk) const {
    std::string out;
    for (std::size_t i = 0; i < chunk.size(); ++i) {
      if (chunk[i] != '&') {
        out += chunk[i];
        continue;
      }
      const std::size_t semi = chunk.find(';', i);
      // Without a ';' the name is left empty and the text is refused below. In "a&lt;b" the '&' is
      // at 1 and the ';' at 4, so the name is the 4 - 1 - 1 = 2 characters "lt".
      const std::string_view name = chunk.substr(i + 1, semi == std::string_view::npos ? 0 : semi - i - 1);
      static const std::map<std::string_view, char> kNamed = {{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
      if (const auto named = kNamed.find(name); semi != std::string_view::npos && named != kNamed.end()) {
        out += named->second;
      } else if (semi != std::string_view::npos && name.starts_with('#')) {
        out += '?';  // a character reference: only titles hold them, and a stand-in does
      } else {
        return Failure{AtLine("'&' starts no entity (write &amp;)")};
      }
      i = semi;
    }
    return out;
  }

  // Expects the position on '<' and leaves it just after '>'. A closing tag runs through the same
  // attribute loop as an opening one.
  Result<Tag> ReadTag() {
    Tag tag;
    tag.line = line_;
    Advance(1);  // '<'
    if (Starts("/")) {
      tag.closing = true;
      Advance(1);
    }
    tag.name = ReadName();
    if (tag.name.empty()) return Failure{AtLine("a tag without a name")};
    for (;;) {
      SkipSpace();
      if (at_ >= text_.size())
        return Failure{"line " + std::to_string(tag.line) + ": the tag <" + tag.name + "> is not closed"};
      if (Starts("/>")) {
        tag.selfClosing = true;
        Advance(2);
        return tag;
      }
      if (Starts(">")) {
        Advance(1);
        return tag;
      }
      const std::string attribute = ReadName();
      if (attribute.empty()) return Failure{AtLine("unexpected '" + std::string(1, text_[at_]) + "' in <" + tag.name + ">")};
      SkipSpace();
      if (!Starts("=")) return Failure{AtLine("the attribute " + attribute + " has no value")};
      Advance(1);
      SkipSpace();
      if (!Starts("\"") && !Starts("'")) return Failure{AtLine("the value of " + attribute + " is not quoted")};
      // The value ends at the same kind of quote that opened it, so it may hold the other kind as
      // well as '>' or '/'.
      const char quote = text_[at_];
      Advance(1);
      const std::size_t end = text_.find(quote, at_);
      if (end == std::string_view::npos) return Failure{AtLine("the value of " + attribute + " is not closed")};
      Result<std::string> value = Decode(text_.substr(at_, end - at_));
      if (!value) return value.error();
      Advance(end + 1 - at_);
      // A repeated attribute keeps its last value.
      tag.attributes[attribute] = std::move(value).value();
    }
  }
  std::string ReadName() {
    std::string name;
    while (at_ < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[at_])) || text_[at_] == '_' ||
                                  text_[at_] == '-' || text_[at_] == ':' || text_[at_] == '.')) {
      name += text_[at_];
      Advance(1);
    }
    return name;
  }
  void SkipSpace() {
    while (at_ < text_.size() && IsSpace(text_[at_])) Advance(1);
  }

  std::string_view text_;
  std::size_t at_ = 0;
  int line_ = 1;
};

std::string At(const Tag& tag, const std::string& message) { return "line " + std::to_string(tag.line) + ": " + message; }

// A missing attribute and an empty one look the same to the caller.
std::string Attribute(const Tag& tag, std::string_view name) {
  const auto found = tag.attributes.find(name);
  return found == tag.attributes.end() ? std::string() : found->second;
}

struct Reading {
  std::optional<std::vector<Clue>> rows;
  std::optional<std::vector<Clue>> columns;
  // Points into rows or columns above, so a copy of this struct would still point into the first
  // one. Null while no section is open.
  std::vector<Clue>* clues = nullptr;  // the section being read
  bool inLine = false;
  bool inCount = false;
  bool inTitle = false;
  bool inGoal = false;
  bool inImage = false;
  std::string defaultColour = "black";
  char filledChar = 'X';
  char emptyChar = '.';
  std::string title;
  std::string image;
  int imageLine = 0;
};

// The rows are views into r.image, which must outlive them. Blank lines are dropped, so the image
// may start on the line after its tag, and the row numbers in messages count just the lines that
// remain.
Result<Board> GoalFromImage(const Reading& r, const Puzzle& puzzle) {
  std::vector<std::string_view> rows;
  std::string_view text = r.image;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = Trim(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty()) rows.push_back(line);
  }
  const std::string where = "line " + std::to_string(r.imageLine) + ": the solution's image";
  if (static_cast<int>(rows.size()) != puzzle.height)
    return Failure{where + " has " + std::to_string(rows.size()) + " rows, not " + std::to_string(puzzle.height)};
  Board board(puzzle.width, puzzle.height);
  for (int row = 0; row < puzzle.height; ++row) {
    std::string_view cells = rows[static_cast<std::size_t>(row)];
    // The bars are a frame, not cells: "|X..X|" has 6 characters and leaves 4 cells. Rows without
    // bars are taken as they are.
    if (cells.size() >= 2 && cells.front() == '|' && cells.back() == '|') cells = cells.substr(1, cells.size() - 2);
    if (static_cast<int>(cells.size()) != puzzle.width)
      return Failure{where + ": row " + std::to_string(row + 1) + " has " + std::to_string(cells.size()) + " cells, not " +
                     std::to_string(puzzle.width)};
    for (int column = 0; column < puzzle.width; ++column) {
      const char c = cells[static_cast<std::size_t>(column)];
      if (c == r.filledChar) board.Set(column, row, Cell::Filled);
      else if (c == r.emptyChar) board.Set(column, row, Cell::Empty);
      else return Failure{where + ": row " + std::to_string(row + 1) + " holds '" + std::string(1, c) +
                          "', which is neither black nor white"};
    }
  }
  return board;
}

}  // namespace

bool LooksLikeXml(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  return Trim(text).starts_with('<');
}

Result<PbnPuzzle> ParsePbnXml(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  // The whole text is scanned before any tag is interpreted, so a malformed tag fails the read
  // even when it stands after the first puzzle.
  Result<std::vector<Tag>> scanned = Scanner(text).Scan();
  if (!scanned) return scanned.error();
  Reading r;
  bool sawPuzzle = false;
  for (const Tag& tag : scanned.value()) {
    if (r.inCount && tag.closing && tag.name == "count") {
      const std::string_view digits = Trim(tag.textBefore);
      int value = 0;
      const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
      // from_chars stops at the first character it cannot use, so "3a" is caught by the end test,
      // a number too large for an int by ec, and "-3" or "0" by the lower limit. A line without
      // runs has no count at all rather than a 0.
      if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || value < 1 || value > kMaxSide)
        return Failure{At(tag, "'" + std::string(digits) + "' is not a run length")};
      r.clues->back().push_back(value);
      r.inCount = false;
      continue;
    }
    if (r.inTitle && tag.closing && tag.name == "title") {
      r.title = std::string(Trim(tag.textBefore));
      r.inTitle = false;
      continue;
    }
    if (r.inImage && tag.closing && tag.name == "image") {
      r.image = tag.textBefore;
      r.inImage = false;
      continue;
    }
    if (tag.closing) {
      if (tag.name == "puzzle") break;  // only the first puzzle of a set
      if (tag.name == "clues") r.clues = nullptr;
      if (tag.name == "line") r.inLine = false;
      if (tag.name == "solution") r.inGoal = false;
      continue;
    }
    if (tag.name == "puzzle") {
      sawPuzzle = true;
      const std::string type = Attribute(tag, "type");
      if (!type.empty() && type != "grid") return Failure{At(tag, "a puzzle of type \"" + type + "\"; only grids can be imported")};
      if (const std::string colour = Attribute(tag, "defaultcolor"); !colour.empty()) r.defaultColour = colour;
    } else if (tag.name == "color") {
      // The character of the default colour marks filled cells and that of "white" empty ones:
      // with black as the default, name="black" char="#" makes '#' filled. The image is compared
      // after the loop, so these tags may also follow the solution.
      const std::string name = Attribute(tag, "name");
      const std::string c = Attribute(tag, "char");
      if (c.size() == 1 && name == r.defaultColour) r.filledChar = c[0];
      else if (c.size() == 1 && name == "white") r.emptyChar = c[0];
    } else if (tag.name == "title" && !tag.selfClosing) {
      r.inTitle = true;
    } else if (tag.name == "clues") {
      const std::string type = Attribute(tag, "type");
      // The last r.rows only gives the reference something to bind to; an unknown type is refused
      // on the next line.
      auto& section = type == "rows" ? r.rows : type == "columns" ? r.columns : r.rows;
      if (type != "rows" && type != "columns") return Failure{At(tag, "clues of type \"" + type + "\" (rows or columns)")};
      if (section) return Failure{At(tag, "a second list of " + type)};
      // An empty list still counts as present: <clues type="rows"/> is not reported as missing,
      // and a second list of rows after it is refused.
      section.emplace();
      r.clues = tag.selfClosing ? nullptr : &*section;
    } else if (tag.name == "line") {
      if (!r.clues) return Failure{At(tag, "a <line> outside <clues>")};
      // The clue is added as soon as the line opens, so <line/> leaves an empty one and still
      // counts towards the side of the board.
      r.clues->emplace_back();
      r.inLine = !tag.selfClosing;
    } else if (tag.name == "count") {
      if (!r.inLine) return Failure{At(tag, "a <count> outside <line>")};
      if (const std::string colour = Attribute(tag, "color"); !colour.empty() && colour != r.defaultColour)
        return Failure{At(tag, "a run of colour \"" + colour + "\": only black-and-white puzzles can be imported")};
      if (tag.selfClosing) return Failure{At(tag, "an empty <count/>")};
      r.inCount = true;
    } else if (tag.name == "solution") {
      const std::string type = Attribute(tag, "type");
      // Solutions of other types are passed over; one without a type counts as the goal.
      r.inGoal = !tag.selfClosing && (type.empty() || type == "goal");
    } else if (tag.name == "image" && r.inGoal && !tag.selfClosing && r.image.empty()) {
      r.inImage = true;
      r.imageLine = tag.line;
    }
  }
  if (!sawPuzzle) return Failure{"no <puzzle> in the file"};
  if (!r.rows) return Failure{"no <clues type=\"rows\">"};
  if (!r.columns) return Failure{"no <clues type=\"columns\">"};
  PbnPuzzle result;
  result.title = r.title;
  result.puzzle.rows = *r.rows;
  result.puzzle.columns = *r.columns;
  // The size comes from the clue lists: five lines under columns make a width of 5.
  result.puzzle.width = static_cast<int>(r.columns->size());
  result.puzzle.height = static_cast<int>(r.rows->size());
  // The shape is checked before the goal, whose board is built with these sizes.
  if (std::string fault = ValidatePuzzleShape(result.puzzle); !fault.empty())
    return Failure{"clues cannot describe a board: " + fault};
  if (!r.image.empty()) {
    Result<Board> goal = GoalFromImage(r, result.puzzle);
    if (!goal) return goal.error();
    result.goal = std::move(goal).value();
  }
  return result;
}

}  // namespace nonogram
