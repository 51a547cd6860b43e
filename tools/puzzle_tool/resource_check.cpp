/*
 * Runs the whole check of a resource folder and prints its result as tables. CheckResources loads
 * the catalogue and the total picture, applies the folder-wide rules, then solves the stages one
 * by one and files a row for each under its chapter. The checks append to one fault list and carry
 * on, so a single run reports as much as it can. One ContentRules object sees all the judged
 * stages, which is why they must be fed in list order and each chapter closed before the next
 * begins.
 */
#include "tools/puzzle_tool/resource_check.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "game/catalogue/chapter_file.h"
#include "nonogram/picture.h"
#include "tools/puzzle_tool/catalogue.h"
#include "tools/puzzle_tool/catalogue_rules.h"
#include "tools/puzzle_tool/colour_rules.h"
#include "tools/puzzle_tool/resource_file_rules.h"
#include "tools/puzzle_tool/sound_level_rules.h"
#include "tools/puzzle_tool/stage_name_rules.h"

namespace puzzle_tool {
namespace {

using Gridlo::DescribeStage;

// Texts are ordered English, Korean, Japanese, so index 0 is the English one.
std::string English(const JsonClass::LocalizedTexts& name) { return name[0]; }

// Solves one stage's picture and holds it to the content rules.
StageRow JudgeStage(const FlatStage& flat, const std::string& file,
                    const std::optional<nonogram::Picture>& total, nonogram::ContentRules& rules,
                    std::vector<std::string>& faults) {
  // The row's key, names and size are filled in before anything can fail. The early returns below
  // leave `verdict` unset, which FormatTables shows as "-" in the measured columns.
  const JsonClass::StageInfo& stage = *flat.stage;
  StageRow row;
  row.key = stage.uniqueKey;
  row.name = English(stage.name);
  row.width = stage.width;
  row.height = stage.height;
  if (flat.bigStage != nullptr) {
    row.bigStage = English(flat.bigStage->name);
    // FlatStage counts panels from 0 and the table from 1: index 2 in a big stage of four prints
    // as "panel 3 of 4".
    row.panel = flat.panel + 1;
    row.panels = static_cast<int>(flat.bigStage->stageInfos.size());
  }
  const nonogram::PixelRect rect{stage.x, stage.y, stage.width, stage.height};
  // PuzzleFromPicture needs a rectangle inside the picture. No fault is added here, because
  // CheckCatalogueRules already reports such rectangles and CheckResources an unreadable picture.
  if (!total || stage.width < 1 || stage.height < 1 || !total->Contains(rect)) return row;
  const nonogram::Puzzle puzzle = nonogram::PuzzleFromPicture(*total, rect);
  if (!nonogram::ValidatePuzzle(puzzle).empty()) return row;  // beyond kMaxSide
  const nonogram::SolveReport report = nonogram::Solve(puzzle);
  row.verdict = report.verdict;
  row.linePasses = report.linePasses;
  const std::string name = file + ": " + DescribeStage(stage);
  const nonogram::StageKind kind =
      flat.bigStage == nullptr ? nonogram::StageKind::Normal : nonogram::StageKind::Panel;
  // A stage that returned early never reaches AddStage, so it has no part in the chapter's summary
  // or in the comparison with other stages.
  for (const std::string& fault :
       rules.AddStage(flat.chapter, name, nonogram::BoardFromPicture(*total, rect), kind)) {
    faults.push_back(name + ": " + fault);
  }
  // Read directly after AddStage, while the last rating is still this stage's.
  row.rating = rules.LastRating();
  return row;
}

// A big stage's whole picture held to the crop rule, at its first panel: the panels' own
// empty edges are the picture's inside.
void JudgeBigPicture(const JsonClass::BigStage& big, const std::string& file,
                     const nonogram::Picture& total, std::vector<std::string>& faults) {
  if (big.stageInfos.empty() || big.xCount < 1 || big.yCount < 1) return;
  int left = big.stageInfos.front().x;
  int bottom = big.stageInfos.front().y;
  // Right and top start at the first panel's lower left corner and grow in the loop, which visits
  // that panel again. Both are exclusive edges: panels 10 wide at x 20 and x 30 give left 20 and
  // right 40, so a width of 20.
  int right = left;
  int top = bottom;
  for (const JsonClass::StageInfo& panel : big.stageInfos) {
    // A panel outside the picture is the catalogue rules' fault; inside, the sums are small.
    if (!total.Contains({panel.x, panel.y, panel.width, panel.height})) return;
    left = std::min(left, panel.x);
    bottom = std::min(bottom, panel.y);
    right = std::max(right, panel.x + panel.width);
    top = std::max(top, panel.y + panel.height);
  }
  const nonogram::PixelRect rect{left, bottom, right - left, top - bottom};
  if (rect.width < 1 || rect.height < 1 || !total.Contains(rect)) return;
  // The board step is multiplied by the panel counts, so a picture three panels across is judged
  // with three times the width step of a single board.
  const std::string fault =
      nonogram::CropFault(nonogram::BoardFromPicture(total, rect),
                          nonogram::kBoardSideStep * big.xCount, nonogram::kBoardSideStep * big.yCount);
  if (!fault.empty()) faults.push_back(file + ": " + Gridlo::DescribeBigStage(big) + ": " + fault);
}

}  // namespace

CheckReport CheckResources(const std::filesystem::path& resourceDir) {
  CheckReport report;
  // An alias into the report: what the checks append is already in the value returned.
  std::vector<std::string>& faults = report.faults;

  const Catalogue catalogue = LoadCatalogue(resourceDir, faults);
  // Stays empty when the file is missing or cannot be decoded. The later checks still run, and
  // JudgeStage then returns rows without a verdict.
  std::optional<nonogram::Picture> total;
  if (auto bytes = nonogram::ReadFileBytes(resourceDir / "TotalPicture.png"); !bytes.ok()) {
    faults.push_back("TotalPicture.png: missing");
  } else if (auto picture = nonogram::DecodePicture(bytes.value(), "TotalPicture.png");
             !picture.ok()) {
    faults.push_back(picture.error().message);
  } else {
    total = std::move(picture).value();
  }
  // The order of these calls is the order of the fault lines a user reads.
  CheckCatalogueRules(catalogue, total, faults);
  CheckStageNames(resourceDir, catalogue, faults);
  CheckPictureColours(resourceDir, catalogue, faults);
  CheckLocalization(resourceDir, faults);
  CheckChapterPictures(resourceDir, static_cast<int>(catalogue.chapters.size()), faults);
  CheckEffects(resourceDir, faults);
  CheckSoundLevels(resourceDir, faults);

  // Tables are made for all chapters before any stage is judged, so the loop below can index them
  // by chapter, and a chapter without stages still appears. fileNames and chapters run in parallel
  // by index.
  for (std::size_t c = 0; c < catalogue.chapters.size(); ++c) {
    ChapterTable table;
    table.file = catalogue.fileNames[c];
    table.name = English(catalogue.chapters[c].name);
    report.chapters.push_back(std::move(table));
  }
  // Stage by stage in list order, each chapter closed after its last stage, so a file's
  // faults come in the order of its stages.
  nonogram::ContentRules rules;
  const std::vector<FlatStage> flat = FlatStageList(catalogue);
  for (std::size_t i = 0; i < flat.size(); ++i) {
    const auto chapter = static_cast<std::size_t>(flat[i].chapter);
    const std::string& file = catalogue.fileNames[chapter];
    // Panel 0 occurs once per big stage, so the whole picture is judged once, just ahead of its
    // panels.
    if (flat[i].bigStage != nullptr && flat[i].panel == 0 && total) {
      JudgeBigPicture(*flat[i].bigStage, file, *total, faults);
    }
    report.chapters[chapter].stages.push_back(JudgeStage(flat[i], file, total, rules, faults));
    // A chapter ends at the last stage or where the next one belongs to another chapter. For
    // chapters 0, 0, 1 the second stage closes 0 and the third closes 1. The size test comes first
    // so that flat[i + 1] is never read past the end.
    if (i + 1 == flat.size() || flat[i + 1].chapter != flat[i].chapter) {
      for (const std::string& fault : rules.EndChapter(flat[i].chapter)) {
        faults.push_back(file + ": " + fault);
      }
      // EndChapter has just closed this chapter, so the newest summary is its own.
      report.chapters[chapter].summary = rules.Chapters().back();
    }
  }
  return report;
}

std::string FormatTables(const CheckReport& report) {
  std::ostringstream out;
  for (std::size_t c = 0; c < report.chapters.size(); ++c) {
    const ChapterTable& chapter = report.chapters[c];
    out << "Chapter " << c << " \"" << chapter.name << "\" (" << chapter.file << ")\n";
    // setw holds for the next item only, whereas left and right stay in force. The heading and the
    // rows below therefore repeat the same widths (7, 8, 21, 5, 8, 7, 7, 6), and a change to one
    // needs the same change in the other.
    out << "  " << std::left << std::setw(7) << "stage" << std::setw(8) << "size" << std::setw(21)
        << "verdict" << std::right << std::setw(5) << "fill" << std::setw(8) << "passes"
        << std::setw(7) << "diff." << std::setw(7) << "first" << std::setw(6) << "runs"
        << "  name\n";
    int normal = 0;
    int panels = 0;
    for (const StageRow& row : chapter.stages) {
      // An empty bigStage marks a normal stage, and the conditional picks which counter to raise.
      ++(row.bigStage.empty() ? normal : panels);
      const std::string size = std::to_string(row.width) + "x" + std::to_string(row.height);
      // Without a verdict the rating holds no measurement, so this column and the rating columns
      // print "-" instead of misleading zeros.
      const std::string verdict = row.verdict ? std::string(VerdictName(*row.verdict)) : "-";
      out << "  " << std::left << std::setw(7) << row.key << std::setw(8) << size << std::setw(21)
          << verdict << std::right << std::setw(5)
          << (row.verdict ? nonogram::Percent(row.rating.FillShare()) : "-") << std::setw(8)
          << (row.verdict ? std::to_string(row.rating.passes) : "-") << std::setw(7)
          << (row.verdict ? nonogram::OneDecimal(row.rating.difficulty) : "-") << std::setw(7)
          << (row.verdict ? nonogram::Percent(row.rating.KnownAfterOneSweepShare()) : "-")
          << std::setw(6) << (row.verdict ? nonogram::OneDecimal(row.rating.RunsPerLine()) : "-")
          << "  " << row.name;
      if (!row.bigStage.empty()) {
        out << " (big stage \"" << row.bigStage << "\", panel " << row.panel << " of "
            << row.panels << ")";
      }
      out << '\n';
    }
    const nonogram::ChapterSummary& summary = chapter.summary;
    out << "  " << normal << " stages and " << panels << " panels; fill "
        << nonogram::Percent(summary.minFill) << " to " << nonogram::Percent(summary.maxFill)
        << "; median difficulty " << nonogram::OneDecimal(summary.medianDifficulty)
        << "; median line passes " << nonogram::OneDecimal(summary.medianPasses)
        << "; median known after the first pass "
        << nonogram::Percent(summary.medianKnownAfterOneSweep) << "; runs per line "
        << nonogram::OneDecimal(summary.runsPerLine) << " (of the normal stages)\n\n";
  }
  return out.str();
}

}  // namespace puzzle_tool
