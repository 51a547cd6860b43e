/*
 * Keeps the list of puzzles in memory in step with one JSON file. A change is made on a copy of
 * the list, written out, and only then moved into place, so a failed write leaves memory as it
 * was. Load also decides whether saving is allowed, and Write obeys that flag. The pointers from
 * Find and FindByClues point into the list and must not be kept across Load, Add or a
 * MarkCompleted that changes something.
 */
#include "game/catalogue/my_puzzle_store.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/atomic_file.h"

namespace Gridlo {

MyPuzzleStore::MyPuzzleStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

void MyPuzzleStore::Load() {
  puzzles_.clear();
  writable_ = true;
  const std::filesystem::path file = File();
  eng::AtomicFile::RemoveStaleTemporaries(file);
  std::error_code ec;
  // The link itself is looked at, not its target, so a dangling link does not pass for a first run
  // without a file.
  if (std::filesystem::symlink_status(file, ec).type() == std::filesystem::file_type::not_found) return;
  auto text = eng::AtomicFile::Read(file, kMaxMyPuzzleFileBytes);
  // A file that cannot be read and a text that cannot be parsed share the error path below.
  eng::Result<MyPuzzlesRead> read = text ? MyPuzzlesFromJson(text.value()) : eng::Result<MyPuzzlesRead>(text.error());
  if (!read) {
    std::string message = "My puzzles " + file.string() + " is damaged (" + read.error().message + "); ";
    if (auto aside = eng::AtomicFile::MoveAside(file)) {
      message += "kept as " + aside.value().string() + "; starting with no puzzles of your own";
    } else {
      // The file still holds the player's puzzles, and a save would replace it, so saving stays
      // off until the next Load.
      writable_ = false;
      message += "it could not be moved aside (" + aside.error().message + "), so no puzzle can be imported this run";
    }
    eng::Log::Warning(message);
    return;
  }
  puzzles_ = std::move(read.value().puzzles);
  for (const std::string& dropped : read.value().dropped)
    eng::Log::Warning("My puzzles " + file.string() + ": " + dropped + "; that puzzle is dropped, the others are kept");
}

const MyPuzzle* MyPuzzleStore::Find(int number) const {
  const auto found = std::find_if(puzzles_.begin(), puzzles_.end(), [&](const MyPuzzle& p) { return p.number == number; });
  return found == puzzles_.end() ? nullptr : &*found;
}

const MyPuzzle* MyPuzzleStore::FindByClues(const std::string& clues) const {
  // Clues are compared as text, so both sides must be written by the same formatter; the importer
  // uses FormatGameId.
  const auto found = std::find_if(puzzles_.begin(), puzzles_.end(), [&](const MyPuzzle& p) { return p.clues == clues; });
  return found == puzzles_.end() ? nullptr : &*found;
}

eng::Status MyPuzzleStore::Write(const std::vector<MyPuzzle>& puzzles) {
  if (!writable_) return eng::Error{"cannot save " + File().string() + ": the damaged file is still in the way"};
  std::error_code ec;
  // The error is not looked at here: without the folder the write below fails and carries the
  // message.
  std::filesystem::create_directories(folder_, ec);
  if (auto written = eng::AtomicFile::Write(File(), MyPuzzlesToJson(puzzles)); !written)
    return eng::Error{"cannot save " + File().string() + ": " + written.error().message};
  return eng::Status::Ok();
}

eng::Result<int> MyPuzzleStore::Add(MyPuzzle puzzle) {
  // Numbers 1, 2 and 5 give 6, not the free 3; an empty list gives 1.
  int highest = 0;
  for (const MyPuzzle& p : puzzles_) highest = std::max(highest, p.number);
  puzzle.number = highest + 1;
  std::vector<MyPuzzle> next = puzzles_;
  next.push_back(std::move(puzzle));
  if (auto written = Write(next); !written) return written.error();
  puzzles_ = std::move(next);
  return puzzles_.back().number;
}

eng::Status MyPuzzleStore::MarkCompleted(int number) {
  std::vector<MyPuzzle> next = puzzles_;
  const auto found = std::find_if(next.begin(), next.end(), [&](const MyPuzzle& p) { return p.number == number; });
  if (found == next.end()) return eng::Error{"no puzzle my:" + std::to_string(number)};
  // A puzzle solved again costs no write, and succeeds even while saving is off.
  if (found->completed) return eng::Status::Ok();
  found->completed = true;
  if (auto written = Write(next); !written) return written;
  puzzles_ = std::move(next);
  return eng::Status::Ok();
}

}  // namespace Gridlo
