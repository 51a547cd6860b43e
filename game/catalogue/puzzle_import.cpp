/*
 * Reads a puzzle out of raw bytes, has the solver judge it, and adds it to the store if the
 * verdict allows. ImportPuzzleFile loads the bytes and hands them to ImportPuzzle, which calls
 * ReadPuzzleCandidate, looks for the same clues in the store, and only then spends time on
 * solving. Cell lists here run row by row from the top, with 0 for an empty cell. They come from
 * the file when it has a picture or goal, otherwise from the solver, and are filled in before the
 * store sees the puzzle.
 */
#include "game/catalogue/puzzle_import.h"

#include <cstdio>

#include "engine/gfx/image.h"
#include "engine/platform/atomic_file.h"
#include "nonogram/game_id.h"
#include "nonogram/line_contradiction.h"
#include "nonogram/non_format.h"
#include "nonogram/pbm.h"
#include "nonogram/pbn_xml.h"
#include "nonogram/solver.h"

namespace Gridlo {
namespace {

// Far above any puzzle file of 100 x 100 cells.
constexpr std::size_t kMaxImportBytes = 4 * 1024 * 1024;
// Bytes, not characters: accented letters use up more than one.
constexpr std::size_t kMaxNameBytes = 40;

// On a board 5 wide, column 2 of row 1 lands at index 1 * 5 + 2 = 7. A board knows no colours, so
// its filled cells all get the ink colour.
std::vector<std::uint32_t> CellsOf(const nonogram::Board& board) {
  std::vector<std::uint32_t> cells;
  cells.reserve(static_cast<std::size_t>(board.Width()) * static_cast<std::size_t>(board.Height()));
  for (int row = 0; row < board.Height(); ++row)
    for (int column = 0; column < board.Width(); ++column)
      cells.push_back(board.At(column, row) == nonogram::Cell::Filled ? kInkColour : 0u);
  return cells;
}

// The way back from CellsOf, except that colours are lost: any value but 0 is a filled cell.
// `cells` must hold width times height entries.
nonogram::Board BoardOf(int width, int height, const std::vector<std::uint32_t>& cells) {
  nonogram::Board board(width, height);
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column)
      board.Set(column, row,
                cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(column)] != 0
                    ? nonogram::Cell::Filled
                    : nonogram::Cell::Empty);
  return board;
}

// Cut at a character boundary, so a long title stays valid UTF-8.
std::string ShortName(std::string name) {
  if (name.size() <= kMaxNameBytes) return name;
  // If a three-byte character starts at byte 38, the cut steps from 40 over 39 to 38, and the
  // whole character is left out.
  std::size_t cut = kMaxNameBytes;
  while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
  return name.substr(0, cut);
}

std::string StemOf(const std::string& name) {
  const std::string file = std::filesystem::path(name).filename().string();
  const std::size_t dot = file.rfind('.');
  // "a.b.non" gives "a.b"; a name whose only dot comes first, like ".non", is kept whole so that
  // it does not end up empty.
  return dot == std::string::npos || dot == 0 ? file : file.substr(0, dot);
}

eng::Result<PuzzleCandidate> FromPicture(const std::string& name, std::span<const std::uint8_t> bytes) {
  const auto info = eng::ReadImageInfo(bytes);
  if (!info) return eng::Error{name + ": " + info.error().message};
  // Checked on the header alone, so an oversized picture is refused before its pixels are decoded.
  if (info.value().width > kMaxMyPuzzleSide || info.value().height > kMaxMyPuzzleSide)
    return eng::Error{name + ": the picture is " + std::to_string(info.value().width) + "x" +
                      std::to_string(info.value().height) + " pixels; a puzzle has at most 100 cells a side"};
  const auto image = eng::DecodeImage(bytes);
  if (!image) return eng::Error{name + ": " + image.error().message};
  // Two channels are grey with alpha, four are colour with alpha. This must come from the header,
  // since the decoded pixels have an alpha value either way.
  const bool hasAlpha = info.value().channels == 2 || info.value().channels == 4;
  const int width = image.value().Width();
  const int height = image.value().Height();
  PuzzleCandidate candidate;
  candidate.cells.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int row = 0; row < height; ++row)
    for (int x = 0; x < width; ++x) {
      // Image rows count from the bottom and cells from the top, hence the turned row.
      const eng::Rgba8 pixel = image.value().GetPixel(x, height - 1 - row);
      // Perceived lightness: a picture without alpha is drawn dark on light.
      const int lightness = (pixel.r * 299 + pixel.g * 587 + pixel.b * 114) / 1000;
      // The weights add up to 1000, so lightness stays within 0 to 255. Pure red gives 76 and is a
      // cell; pure green gives 149 and is empty.
      const bool coloured = hasAlpha ? pixel.a >= 128 : lightness < 128;
      const std::uint32_t colour = (std::uint32_t{pixel.r} << 16) | (std::uint32_t{pixel.g} << 8) | pixel.b;
      // A black pixel would be stored as 0, which means empty, so it becomes the nearly black
      // 0x010101.
      candidate.cells.push_back(coloured ? (colour == 0 ? 0x010101u : colour) : 0u);
    }
  candidate.clues = nonogram::CluesOf(BoardOf(width, height, candidate.cells));
  return candidate;
}

bool Fits(const nonogram::Puzzle& clues) {
  return clues.width <= kMaxMyPuzzleSide && clues.height <= kMaxMyPuzzleSide;
}

std::string SizeText(const nonogram::Puzzle& p) { return std::to_string(p.width) + "x" + std::to_string(p.height); }

// The first line whose clue the goal does not show, or empty when it shows them all.
std::string GoalMismatch(const nonogram::Puzzle& clues, const nonogram::Board& goal) {
  // The goal must be as large as the clues say, because its lines are looked up by the clues'
  // indexes.
  const nonogram::Puzzle shown = nonogram::CluesOf(goal);
  for (std::size_t i = 0; i < clues.rows.size(); ++i)
    if (shown.rows[i] != clues.rows[i]) return "row " + std::to_string(i + 1);
  for (std::size_t i = 0; i < clues.columns.size(); ++i)
    if (shown.columns[i] != clues.columns[i]) return "column " + std::to_string(i + 1);
  return {};
}

// Both boards must have the same size. Places are counted from 1 for the player: index 2 in the
// top row reads "column 3, row 1".
std::string FirstDifference(const nonogram::Board& a, const nonogram::Board& b) {
  for (int row = 0; row < a.Height(); ++row)
    for (int column = 0; column < a.Width(); ++column)
      if (a.At(column, row) != b.At(column, row))
        return "column " + std::to_string(column + 1) + ", row " + std::to_string(row + 1);
  return {};
}

// A refusal carries no key, as nothing was added.
ImportOutcome Refused(const std::string& verdict, const std::string& message) {
  return {false, "", verdict, message};
}

}  // namespace

eng::Result<PuzzleCandidate> ReadPuzzleCandidate(const std::string& name, std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return eng::Error{name + ": the file is empty"};
  if (bytes.size() > kMaxImportBytes)
    return eng::Error{name + ": the file is " + std::to_string(bytes.size()) + " bytes, far more than any puzzle needs"};
  PuzzleCandidate candidate;
  // The order of these tests matters. Pictures and PBM bitmaps may contain zero bytes, so they
  // must be recognised before the text branch refuses such bytes. Within the text branch, the
  // ".non" parser comes last and takes whatever no other test has claimed, so its message is the
  // one shown for unknown text.
  if (eng::ReadImageInfo(bytes).ok()) {
    auto picture = FromPicture(name, bytes);
    if (!picture) return picture.error();
    candidate = std::move(picture).value();
  } else if (nonogram::HasPbmSignature(bytes)) {
    auto board = nonogram::ParsePbm(bytes, kMaxMyPuzzleSide);
    if (!board) return eng::Error{name + ": " + board.error().message};
    candidate.cells = CellsOf(board.value());
    candidate.clues = nonogram::CluesOf(board.value());
  } else {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (text.find('\0') != std::string_view::npos) return eng::Error{name + ": not a puzzle file the game can read (binary data)"};
    if (nonogram::LooksLikeXml(text)) {
      auto pbn = nonogram::ParsePbnXml(text);
      if (!pbn) return eng::Error{name + ": " + pbn.error().message};
      candidate.name = pbn.value().title;
      candidate.clues = pbn.value().puzzle;
      // Without a goal the cells stay empty, which tells ImportPuzzle to take them from the
      // solver.
      if (pbn.value().goal) candidate.cells = CellsOf(*pbn.value().goal);
    } else if (nonogram::LooksLikeGameId(text)) {
      auto puzzle = nonogram::ParseGameId(text);
      if (!puzzle) return eng::Error{name + ": " + puzzle.error().message};
      candidate.clues = std::move(puzzle).value();
    } else {
      auto non = nonogram::ParseNonFile(text);
      if (!non) return eng::Error{name + ": " + non.error().message};
      candidate.name = non.value().title;
      candidate.clues = non.value().puzzle;
      if (non.value().goal) {
        // This format states clues and goal separately, so they can disagree. The goal becomes the
        // stored picture, and one that breaks the clues would not be a solution to them.
        if (const std::string line = GoalMismatch(candidate.clues, *non.value().goal); !line.empty())
          return eng::Error{name + ": the goal does not show the clues of " + line};
        candidate.cells = CellsOf(*non.value().goal);
      }
    }
  }
  // The text parsers were given no size limit, so this is where their puzzles are held to it,
  // before the solver runs.
  if (!Fits(candidate.clues))
    return eng::Error{name + ": the puzzle is " + SizeText(candidate.clues) + "; at most 100 cells a side can be played"};
  if (candidate.name.empty()) candidate.name = StemOf(name);
  candidate.name = ShortName(std::move(candidate.name));
  return candidate;
}

ImportOutcome ImportPuzzle(MyPuzzleStore& store, const std::string& name, std::span<const std::uint8_t> bytes,
                           const ImportOptions& options) {
  auto read = ReadPuzzleCandidate(name, bytes);
  if (!read) return Refused("malformed", read.error().message);
  PuzzleCandidate candidate = std::move(read).value();
  // The clues written as a game ID serve as the puzzle's identity: a picture and a ".non" file
  // with equal clues count as the same puzzle, whatever their titles and colours.
  const std::string clues = nonogram::FormatGameId(candidate.clues);
  if (const MyPuzzle* before = store.FindByClues(clues)) {
    const std::string key = "my:" + std::to_string(before->number);
    return {false, key, "already-imported", name + ": already imported as " + key + " (" + before->name + ")"};
  }

  const nonogram::SolveReport report = nonogram::Solve(candidate.clues, {.maxSeconds = options.solveSeconds});
  MyPuzzle puzzle;
  puzzle.name = candidate.name;
  puzzle.width = candidate.clues.width;
  puzzle.height = candidate.clues.height;
  puzzle.clues = clues;
  puzzle.verdict = std::string(nonogram::VerdictName(report.verdict));
  // None and Several return from inside the switch; the other verdicts go on to the store, once
  // cells are present.
  switch (report.verdict) {
    case nonogram::Verdict::None: {
      // The clues may clash without one line to blame; the name is then empty and the solver's own
      // reason is shown.
      const std::string line = nonogram::FirstContradictingLine(candidate.clues);
      return Refused("none", name + ": refused: no board fits every clue (" +
                                 (line.empty() ? report.reason : line + " contradicts the other lines") + ")");
    }
    case nonogram::Verdict::Several: {
      std::string where;
      // The place is named only when the solver hands over both boards.
      if (report.solution && report.otherSolution) where = FirstDifference(*report.solution, *report.otherSolution);
      return Refused("several", name + ": refused: at least two solutions exist" +
                                    (where.empty() ? std::string() : " (they differ at " + where + ")"));
    }
    case nonogram::Verdict::UniqueByLines:
    case nonogram::Verdict::UniqueNeedsSearch:
      // Cells from the file are kept for their colours. For a puzzle of clues only, this relies on
      // the solver giving a solution with both unique verdicts.
      if (candidate.cells.empty()) candidate.cells = CellsOf(*report.solution);
      puzzle.message = report.verdict == nonogram::Verdict::UniqueNeedsSearch ? "needs guessing" : "";
      break;
    case nonogram::Verdict::Unknown:
      // When uniqueness is not settled, the puzzle is still accepted if there is a picture from
      // the file or a solution from the solver. The budget is rounded for the message, so 1.6
      // seconds reads as 2.
      if (candidate.cells.empty() && !report.solution)
        return Refused("unknown", name + ": refused: no solution was found within " +
                                      std::to_string(static_cast<int>(options.solveSeconds + 0.5)) + " s");
      if (candidate.cells.empty()) candidate.cells = CellsOf(*report.solution);
      puzzle.message = "warning: not proven to have one solution";
      break;
  }
  puzzle.cells = std::move(candidate.cells);
  // Passed as a copy, because the name and verdict are still needed for the message below. The
  // store gives the copy its number.
  auto added = store.Add(puzzle);
  // A failed save shares its verdict with unreadable input; only the message tells them apart.
  if (!added) return Refused("malformed", name + ": not imported: " + added.error().message);
  const std::string key = "my:" + std::to_string(added.value());
  const std::string how = report.verdict == nonogram::Verdict::UniqueByLines ? "solvable by line logic"
                          : report.verdict == nonogram::Verdict::UniqueNeedsSearch ? "one solution; needs guessing"
                          : "not proven to have one solution";
  return {true, key, puzzle.verdict, name + ": imported as " + key + " (" + puzzle.name + ", " + SizeText(candidate.clues) + ", " + how + ")"};
}

ImportOutcome ImportPuzzleFile(MyPuzzleStore& store, const std::filesystem::path& file, const ImportOptions& options) {
  // The whole path goes into the messages, while a puzzle without a title is named by the stem
  // alone: "pics/Heart.png" gives "Heart".
  const std::string name = file.string();
  auto text = eng::AtomicFile::Read(file, kMaxImportBytes);
  if (!text) return Refused("malformed", name + ": " + text.error().message);
  // The span only views the text's bytes, so `text` must live until ImportPuzzle returns.
  const auto* data = reinterpret_cast<const std::uint8_t*>(text.value().data());
  return ImportPuzzle(store, name, std::span<const std::uint8_t>(data, text.value().size()), options);
}

}  // namespace Gridlo
