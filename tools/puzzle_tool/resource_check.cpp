#include "tools/puzzle_tool/resource_check.h"

#include <iomanip>
#include <sstream>

#include "game/catalogue/chapter_file.h"
#include "tools/nonogram/picture.h"
#include "tools/puzzle_tool/catalogue.h"
#include "tools/puzzle_tool/catalogue_rules.h"
#include "tools/puzzle_tool/resource_file_rules.h"

namespace puzzle_tool {
namespace {

using Gridlo::DescribeStage;

std::string English(const JsonClass::LocalizedTexts& name) { return name[0]; }

bool HasColouredCell(const nonogram::Puzzle& puzzle) {
  for (const nonogram::Clue& row : puzzle.rows) {
    if (!row.empty()) return true;
  }
  return false;
}

// Solves one stage's picture and notes the faults of its verdict.
StageRow JudgeStage(const FlatStage& flat, const std::optional<nonogram::Picture>& total,
                    std::vector<std::string>& faults) {
  const JsonClass::StageInfo& stage = *flat.stage;
  StageRow row;
  row.key = stage.uniqueKey;
  row.name = English(stage.name);
  row.width = stage.width;
  row.height = stage.height;
  if (flat.bigStage != nullptr) {
    row.bigStage = English(flat.bigStage->name);
    row.panel = flat.panel + 1;
    row.panels = static_cast<int>(flat.bigStage->stageInfos.size());
  }
  const nonogram::PixelRect rect{stage.x, stage.y, stage.width, stage.height};
  if (!total || stage.width < 1 || stage.height < 1 || !total->Contains(rect)) return row;
  const nonogram::Puzzle puzzle = nonogram::PuzzleFromPicture(*total, rect);
  if (!nonogram::ValidatePuzzle(puzzle).empty()) return row;  // beyond kMaxSide
  const nonogram::SolveReport report = nonogram::Solve(puzzle);
  row.verdict = report.verdict;
  row.linePasses = report.linePasses;
  if (!HasColouredCell(puzzle)) {
    faults.push_back(DescribeStage(stage) + ": no coloured cell in its rectangle");
  } else if (report.verdict != nonogram::Verdict::UniqueByLines) {
    faults.push_back(DescribeStage(stage) + ": " + std::string(VerdictName(report.verdict)) +
                     "; every stage must be unique-by-lines");
  }
  return row;
}

}  // namespace

CheckReport CheckResources(const std::filesystem::path& resourceDir) {
  CheckReport report;
  std::vector<std::string>& faults = report.faults;

  const Catalogue catalogue = LoadCatalogue(resourceDir, faults);
  std::optional<nonogram::Picture> total;
  if (auto bytes = nonogram::ReadFileBytes(resourceDir / "TotalPicture.png"); !bytes.ok()) {
    faults.push_back("TotalPicture.png: missing");
  } else if (auto picture = nonogram::DecodePicture(bytes.value(), "TotalPicture.png");
             !picture.ok()) {
    faults.push_back(picture.error().message);
  } else {
    total = std::move(picture).value();
  }
  CheckCatalogueRules(catalogue, total, faults);
  CheckLocalization(resourceDir, faults);
  CheckChapterPictures(resourceDir, static_cast<int>(catalogue.chapters.size()), faults);
  CheckEffects(resourceDir, faults);

  for (std::size_t c = 0; c < catalogue.chapters.size(); ++c) {
    report.chapters.push_back({catalogue.fileNames[c], English(catalogue.chapters[c].name), {}});
  }
  for (const FlatStage& flat : FlatStageList(catalogue)) {
    report.chapters[static_cast<std::size_t>(flat.chapter)].stages.push_back(
        JudgeStage(flat, total, faults));
  }
  return report;
}

std::string FormatTables(const CheckReport& report) {
  std::ostringstream out;
  for (std::size_t c = 0; c < report.chapters.size(); ++c) {
    const ChapterTable& chapter = report.chapters[c];
    out << "Chapter " << c << " \"" << chapter.name << "\" (" << chapter.file << ")\n";
    out << "  " << std::left << std::setw(7) << "stage" << std::setw(8) << "size" << std::setw(21)
        << "verdict" << std::right << std::setw(6) << "passes"
        << "  name\n";
    for (const StageRow& row : chapter.stages) {
      const std::string size = std::to_string(row.width) + "x" + std::to_string(row.height);
      const std::string verdict = row.verdict ? std::string(VerdictName(*row.verdict)) : "-";
      out << "  " << std::left << std::setw(7) << row.key << std::setw(8) << size << std::setw(21)
          << verdict << std::right << std::setw(6)
          << (row.verdict ? std::to_string(row.linePasses) : "-") << "  " << row.name;
      if (!row.bigStage.empty()) {
        out << " (big stage \"" << row.bigStage << "\", panel " << row.panel << " of " << row.panels
            << ")";
      }
      out << '\n';
    }
    out << '\n';
  }
  return out.str();
}

}  // namespace puzzle_tool
