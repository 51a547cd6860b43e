/*
 * Turns the player's puzzles into one JSON text and back, with both directions agreeing on the
 * member names and on six characters a cell. Writing goes puzzle by puzzle, with RowText spelling
 * out each row. Reading hands each record to a fresh RecordReader, which fills a MyPuzzle and
 * remembers the first fault; the record then joins either the puzzles or the dropped lines. The
 * sizes must be read before the rows, which are measured against them. Only a text that is
 * unusable as a whole gives an error.
 */
#include "game/catalogue/my_puzzle_file.h"

#include <charconv>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/platform/json_int32.h"

namespace Gridlo {
namespace {

using Json = nlohmann::json;
// As long as a six-digit colour, so that cell x starts at character x * 6 whatever the cells
// before it hold.
constexpr std::string_view kEmptyCell = "------";

std::string RowText(const MyPuzzle& puzzle, int row) {
  std::string text;
  text.reserve(static_cast<std::size_t>(puzzle.width) * 6);
  for (int x = 0; x < puzzle.width; ++x) {
    const std::uint32_t cell = puzzle.At(x, row);
    if (cell == 0) {
      text += kEmptyCell;
      continue;
    }
    char hex[8];
    // The mask keeps the text at six digits, leading zeros included: 0x0000ff gives "0000ff". With
    // the closing null character that takes seven of the eight bytes.
    std::snprintf(hex, sizeof hex, "%06x", static_cast<unsigned>(cell & 0xFFFFFFu));
    text += hex;
  }
  return text;
}

// A coloured cell is never 0, so black is kept as the darkest colour that is not 0.
std::uint32_t CellOf(std::string_view digits) {
  if (digits == kEmptyCell) return 0;
  unsigned value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
  // A bad digit part-way ends the parse without an error code, so the end is checked too: "12g456"
  // stops after 12. The value returned for a fault lies above 0xFFFFFF, so no six-digit colour can
  // equal it.
  if (ec != std::errc() || end != digits.data() + digits.size()) return 0xFFFFFFFFu;
  return value == 0 ? 0x010101u : value;
}

// Reads one record member by member. A failed read notes a fault instead of stopping the caller,
// who can therefore make all the reads in turn and ask fault() once at the end. The record is held
// by reference and must outlive the reader.
class RecordReader {
 public:
  explicit RecordReader(const Json& record) : record_(record) {}

  template <typename Check>
  void Int(const char* member, int& out, Check inRange, const char* range) {
    const Json* value = Find(member, true);
    if (!value) return;
    const eng::Result<std::int32_t> number = eng::ReadJsonInt32(*value);
    if (!number) return Fault(std::string(member) + " " + number.error().message);
    if (!inRange(number.value())) return Fault(std::string(member) + " is " + std::to_string(number.value()) + ", not " + range);
    out = number.value();
  }
  void Text(const char* member, std::string& out, bool required) {
    const Json* value = Find(member, required);
    if (!value) return;
    if (!value->is_string()) return Fault(std::string(member) + " is " + eng::DescribeJsonValue(*value) + ", not a text");
    out = value->get<std::string>();
  }
  void Bool(const char* member, bool& out) {
    const Json* value = Find(member, false);
    if (!value) return;
    if (!value->is_boolean()) return Fault(std::string(member) + " is " + eng::DescribeJsonValue(*value) + ", not true or false");
    out = value->get<bool>();
  }
  void Rows(MyPuzzle& puzzle) {
    const Json* rows = Find("rows", true);
    // An earlier fault may mean that the width or height was never set, so the rows are not
    // measured against them.
    if (!rows || !fault_.empty()) return;
    if (!rows->is_array() || rows->size() != static_cast<std::size_t>(puzzle.height))
      return Fault("rows is not a list of " + std::to_string(puzzle.height) + " rows");
    puzzle.cells.clear();
    puzzle.cells.reserve(static_cast<std::size_t>(puzzle.width) * static_cast<std::size_t>(puzzle.height));
    int row = 0;
    for (const Json& line : *rows) {
      // With the length checked here, each substr below takes six characters within the text:
      // width 5 needs exactly 30.
      if (!line.is_string() || line.get_ref<const std::string&>().size() != static_cast<std::size_t>(puzzle.width) * 6)
        return Fault("row " + std::to_string(row + 1) + " is not " + std::to_string(puzzle.width) + " cells");
      const std::string_view text = line.get_ref<const std::string&>();
      for (int x = 0; x < puzzle.width; ++x) {
        const std::uint32_t cell = CellOf(text.substr(static_cast<std::size_t>(x) * 6, 6));
        if (cell == 0xFFFFFFFFu) return Fault("row " + std::to_string(row + 1) + " cell " + std::to_string(x + 1) + " is not a colour");
        puzzle.cells.push_back(cell);
      }
      ++row;
    }
  }
  const std::string& fault() const { return fault_; }

 private:
  const Json* Find(const char* member, bool required) {
    const auto found = record_.find(member);
    // A null member counts as missing: a fault when it is required, otherwise the target keeps its
    // default.
    if (found == record_.end() || found->is_null()) {
      if (required) Fault(std::string(member) + " is missing");
      return nullptr;
    }
    return &*found;
  }
  void Fault(const std::string& problem) {
    // The first fault is kept, so a dropped record is reported with one reason.
    if (fault_.empty()) fault_ = problem;
  }

  const Json& record_;
  std::string fault_;
};

}  // namespace

std::string MyPuzzlesToJson(const std::vector<MyPuzzle>& puzzles) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const MyPuzzle& puzzle : puzzles) {
    nlohmann::ordered_json r;
    r["number"] = puzzle.number;
    r["name"] = puzzle.name;
    r["width"] = puzzle.width;
    r["height"] = puzzle.height;
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (int row = 0; row < puzzle.height; ++row) rows.push_back(RowText(puzzle, row));
    r["rows"] = std::move(rows);
    r["verdict"] = puzzle.verdict;
    r["message"] = puzzle.message;
    r["clues"] = puzzle.clues;
    r["completed"] = puzzle.completed;
    list.push_back(std::move(r));
  }
  nlohmann::ordered_json root;
  root["puzzles"] = std::move(list);
  // Replaced, not refused: a name from a file that is not UTF-8 must not stop the save.
  return root.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

eng::Result<MyPuzzlesRead> MyPuzzlesFromJson(std::string_view text) {
  MyPuzzlesRead read;
  // An empty or blank text reads as an empty list, not as an error.
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return read;
  Json root;
  try {
    root = Json::parse(text);
  } catch (const Json::exception& error) {
    return eng::Error{std::string("the puzzle list is not valid JSON (") + error.what() + ")"};
  }
  if (!root.is_object() || !root.contains("puzzles") || !root["puzzles"].is_array())
    return eng::Error{"the puzzle list is not an object with a \"puzzles\" list"};
  std::set<int> numbers;
  int index = 0;
  for (const Json& value : root["puzzles"]) {
    ++index;
    const std::string where = "puzzle " + std::to_string(index);
    if (!value.is_object()) {
      read.dropped.push_back(where + ": the record is " + eng::DescribeJsonValue(value) + ", not an object");
      continue;
    }
    MyPuzzle puzzle;
    RecordReader reader(value);
    reader.Int("number", puzzle.number, [](int n) { return n >= 1; }, "1 or more");
    const auto side = [](int n) { return n >= 1 && n <= kMaxMyPuzzleSide; };
    reader.Int("width", puzzle.width, side, "from 1 to 100");
    reader.Int("height", puzzle.height, side, "from 1 to 100");
    reader.Text("name", puzzle.name, false);
    reader.Text("verdict", puzzle.verdict, false);
    reader.Text("message", puzzle.message, false);
    reader.Text("clues", puzzle.clues, false);
    reader.Bool("completed", puzzle.completed);
    reader.Rows(puzzle);
    // The number is claimed only once the record has read whole, so a damaged puzzle 3 does not
    // block a whole puzzle 3 after it; of two whole ones the first stays.
    if (reader.fault().empty() && !numbers.insert(puzzle.number).second)
      read.dropped.push_back(where + ": number " + std::to_string(puzzle.number) + " is used twice");
    else if (!reader.fault().empty())
      read.dropped.push_back(where + ": " + reader.fault());
    else
      read.puzzles.push_back(std::move(puzzle));
  }
  return read;
}

}  // namespace Gridlo
