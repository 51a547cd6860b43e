/*
 * Turns keys such as "my:3" into stages the game can play. Load and MarkCompleted both parse the
 * key first and then go to the store, which is held by reference and must outlive the source. A
 * puzzle that is found is copied cell by cell into a new SourcedStage, with its rows turned over
 * on the way.
 */
#include "game/catalogue/my_puzzle_source.h"

#include <charconv>

namespace Gridlo {

std::optional<int> MyPuzzleSource::NumberOf(std::string_view key) {
  if (StageKeyPrefix(key) != kPrefix) return std::nullopt;
  const std::string_view digits = key.substr(kPrefix.size() + 1);
  // "my:+3" and "my: 3" stop here, while "my:007" passes and means puzzle 7.
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  int number = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // Too many digits for an int, as in "my:99999999999", set ec; 0 is refused because the store
  // numbers puzzles from 1.
  if (ec != std::errc() || end != digits.data() + digits.size() || number < 1) return std::nullopt;
  return number;
}

SourcedStage StageOfMyPuzzle(const MyPuzzle& puzzle) {
  SourcedStage stage;
  stage.info = JsonClass::StageInfo(MyPuzzleSource::KeyOf(puzzle.number), {puzzle.name, puzzle.name, puzzle.name}, 0,
                                    0, puzzle.width, puzzle.height);
  stage.info.completed = puzzle.completed;
  stage.solution.assign(static_cast<std::size_t>(puzzle.height), {});
  for (int y = 0; y < puzzle.height; ++y) {
    auto& row = stage.solution[static_cast<std::size_t>(y)];
    row.resize(static_cast<std::size_t>(puzzle.width), eng::Color::Clear());
    // The puzzle keeps its top row first, the solution its bottom row first: with height 5, y 0
    // reads printed row 4.
    const int printedRow = puzzle.height - 1 - y;
    for (int x = 0; x < puzzle.width; ++x) {
      const std::uint32_t cell = puzzle.At(x, printedRow);
      // 0 is an empty cell and keeps the clear colour; 0x2f3542 is split into the bytes 47, 53 and
      // 66.
      if (cell != 0)
        row[static_cast<std::size_t>(x)] = eng::Color::FromBytes(static_cast<int>((cell >> 16) & 0xFF),
                                                                 static_cast<int>((cell >> 8) & 0xFF),
                                                                 static_cast<int>(cell & 0xFF));
    }
  }
  return stage;
}

eng::Result<SourcedStage> MyPuzzleSource::Load(const std::string& key) {
  const std::optional<int> number = NumberOf(key);
  if (!number) return eng::Error{key + " is not a puzzle of your own (their keys are my:1, my:2, ...)"};
  // This points into the store's own list, so it is copied into a stage before anything can change
  // that list.
  const MyPuzzle* puzzle = store_.Find(*number);
  if (!puzzle) return eng::Error{"no puzzle " + key + " (" + std::to_string(store_.Puzzles().size()) + " imported)"};
  return StageOfMyPuzzle(*puzzle);
}

eng::Status MyPuzzleSource::MarkCompleted(const std::string& key) {
  const std::optional<int> number = NumberOf(key);
  if (!number) return eng::Error{key + " is not a puzzle of your own"};
  return store_.MarkCompleted(*number);
}

}  // namespace Gridlo
