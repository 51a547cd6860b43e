// The player's own puzzles in the data folder ("MyPuzzles.json"): read at start, written
// whole and atomically on every change, so a crash keeps the list as it was before.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/result.h"
#include "game/catalogue/my_puzzle_file.h"

namespace Gridlo {

class MyPuzzleStore {
 public:
  static constexpr const char* kFileName = "MyPuzzles.json";

  explicit MyPuzzleStore(std::filesystem::path folder);

  // Reads the list; none is an empty list. A damaged file is moved aside (the warning says
  // where) and the list starts empty; damaged records are dropped one by one.
  void Load();

  const std::vector<MyPuzzle>& Puzzles() const { return puzzles_; }
  const MyPuzzle* Find(int number) const;
  // The puzzle with the same clues, if one was imported before.
  const MyPuzzle* FindByClues(const std::string& clues) const;

  // Gives the puzzle its number (one above any used) and writes the list; on failure the
  // list is as it was.
  eng::Result<int> Add(MyPuzzle puzzle);
  eng::Status MarkCompleted(int number);

  std::filesystem::path File() const { return folder_ / kFileName; }

 private:
  eng::Status Write(const std::vector<MyPuzzle>& puzzles);

  std::filesystem::path folder_;
  std::vector<MyPuzzle> puzzles_;
  bool writable_ = true;
};

}  // namespace Gridlo
