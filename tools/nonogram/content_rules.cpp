#include "tools/nonogram/content_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/nonogram/board_symmetry.h"

namespace nonogram {
namespace {

// Cells coloured in both over cells coloured in either.
double SharedShare(const Board& a, const Board& b) {
  int both = 0;
  int either = 0;
  for (int row = 0; row < a.Height(); ++row) {
    for (int column = 0; column < a.Width(); ++column) {
      const bool inA = a.At(column, row) == Cell::Filled;
      const bool inB = b.At(column, row) == Cell::Filled;
      both += inA && inB ? 1 : 0;
      either += inA || inB ? 1 : 0;
    }
  }
  return either == 0 ? 0.0 : static_cast<double>(both) / either;
}

}  // namespace

double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

std::string Percent(double share) {
  return std::to_string(static_cast<int>(std::lround(share * 100.0))) + "%";
}

std::string OneDecimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

std::vector<std::string> ContentRules::AddStage(int chapter, const std::string& name,
                                                const Board& answer) {
  std::vector<std::string> faults;
  const StageRating rating = RateByLines(CluesOf(answer));
  if (!rating.solvedByLines) {
    faults.push_back("needs guessing: line logic leaves " +
                     std::to_string(rating.undecided) + " cells undecided");
  }
  const double fill = rating.FillShare();
  if (fill < kMinFillShare || fill > kMaxFillShare) {
    faults.push_back("colours " + std::to_string(rating.filled) + " of " +
                     std::to_string(rating.cells) + " cells (" + Percent(fill) +
                     "); a stage must colour " + Percent(kMinFillShare) + " to " +
                     Percent(kMaxFillShare));
  }
  if (rating.solvedByLines && rating.passes == 1 && chapter > kLastChapterWithOnePassStages) {
    faults.push_back("line logic finishes it in one pass; only the first chapter may be that "
                     "plain");
  }
  // Turned or mirrored, a stage is still the one the player solved before: each earlier
  // stage, the other panels of the same big stage included, is compared in all eight ways.
  const Added* closest = nullptr;
  double closestShare = 0.0;
  Symmetry closestWay = Symmetry::Same;
  for (const Added& earlier : stages_) {
    for (std::size_t way = 0; way < kAllSymmetries.size(); ++way) {
      const Board& seen = earlier.views[way];
      if (seen.Width() != answer.Width() || seen.Height() != answer.Height()) continue;
      const double shared = SharedShare(seen, answer);
      if (shared > closestShare) {
        closestShare = shared;
        closest = &earlier;
        closestWay = kAllSymmetries[way];
      }
    }
  }
  if (closest != nullptr && closestShare > kMaxSharedShare) {
    const std::string_view way = DescribeSymmetry(closestWay);
    faults.push_back("shares " + Percent(closestShare) + " of its coloured cells with " +
                     closest->name + (way.empty() ? "" : " " + std::string(way)) +
                     "; stages may share at most " + Percent(kMaxSharedShare) +
                     ", turned and mirrored too");
  }
  std::vector<Board> views;
  for (const Symmetry way : kAllSymmetries) views.push_back(Transformed(answer, way));
  stages_.push_back({chapter, name, std::move(views), rating});
  return faults;
}

std::vector<std::string> ContentRules::EndChapter(int chapter) {
  ChapterSummary summary;
  summary.chapter = chapter;
  std::vector<double> difficulties;
  std::vector<double> passes;
  for (const Added& stage : stages_) {
    if (stage.chapter != chapter) continue;
    const double fill = stage.rating.FillShare();
    summary.minFill = summary.stages == 0 ? fill : std::min(summary.minFill, fill);
    summary.maxFill = summary.stages == 0 ? fill : std::max(summary.maxFill, fill);
    ++summary.stages;
    difficulties.push_back(stage.rating.difficulty);
    passes.push_back(stage.rating.passes);
  }
  summary.medianDifficulty = Median(difficulties);
  summary.medianPasses = Median(passes);

  std::vector<std::string> faults;
  if (!chapters_.empty() && summary.stages > 0) {
    const ChapterSummary& before = chapters_.back();
    // Compared as printed, to one decimal, so that the table and the rule never disagree.
    const auto tenths = [](double value) { return std::lround(value * 10.0); };
    if (tenths(summary.medianDifficulty) <= tenths(before.medianDifficulty)) {
      faults.push_back("median difficulty " + OneDecimal(summary.medianDifficulty) +
                       " does not rise above the chapter before (" +
                       OneDecimal(before.medianDifficulty) + ")");
    }
    if (summary.medianPasses < before.medianPasses) {
      faults.push_back("median line passes " + OneDecimal(summary.medianPasses) +
                       " fall below the chapter before (" + OneDecimal(before.medianPasses) +
                       ")");
    }
  }
  chapters_.push_back(summary);
  return faults;
}

}  // namespace nonogram
