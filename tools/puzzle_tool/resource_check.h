// The check of a whole resource folder: every rule the game relies on, and every stage held
// to the content rules (solvable by line logic alone, neither nearly empty nor nearly full,
// no repeats, a curve that rises from chapter to chapter).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/nonogram/content_rules.h"
#include "nonogram/solver.h"

namespace puzzle_tool {

struct StageRow {
  std::string key;
  std::string name;      // English
  std::string bigStage;  // English name of its big stage; empty for a normal stage
  int panel = 0;         // from 1, among the big stage's panels
  int panels = 0;
  int width = 0;
  int height = 0;
  std::optional<nonogram::Verdict> verdict;  // none when the stage cannot be cut out
  int linePasses = 0;
  nonogram::StageRating rating;
};

struct ChapterTable {
  std::string file;
  std::string name;  // English
  std::vector<StageRow> stages;
  nonogram::ChapterSummary summary;  // of the stages that could be cut out
};

struct CheckReport {
  std::vector<std::string> faults;  // one line each; empty when the folder passes
  std::vector<ChapterTable> chapters;

  bool Passed() const { return faults.empty(); }
};

CheckReport CheckResources(const std::filesystem::path& resourceDir);

// A table per chapter: stage, size, verdict, fill, line passes, difficulty, name; then the
// chapter's stage count, fill range and medians.
std::string FormatTables(const CheckReport& report);

}  // namespace puzzle_tool
