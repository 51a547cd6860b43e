/*
 * Checks stages one at a time and then chapters as a whole, returning faults as text instead of
 * throwing. Adding a stage rates its clues by line logic, tests it alone and against the stages
 * added earlier, then stores it. Ending a chapter condenses the stored ratings of its normal
 * stages and compares them with fixed limits and with the chapter ended before. Both steps build
 * on kept state, so a chapter's stages must be added before it is ended, and chapters must be
 * ended in order.
 */
#include "tools/nonogram/content_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "tools/nonogram/board_symmetry.h"

namespace nonogram {
namespace {

// Cells coloured in both over cells coloured in either.
double SharedShare(const Board& a, const Board& b) {
  // Both boards must have the same size, as the loops run over the sides of `a` alone. With 10 and
  // 12 coloured cells, 8 of them common, the share is 8 / 14, or 57%.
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
  // Two empty boards share nothing, which also avoids dividing by zero.
  return either == 0 ? 0.0 : static_cast<double>(both) / either;
}

// Empty lines from each end of an axis, up to the first line with a coloured cell.
struct EdgeBands {
  int before = 0;
  int after = 0;
};

EdgeBands EmptyBands(int lines, const std::function<bool(int)>& lineHasColour) {
  EdgeBands bands;
  while (bands.before < lines && !lineHasColour(bands.before)) ++bands.before;
  // The loop after this return has no bound of its own; it ends only because a line with colour is
  // known to exist.
  if (bands.before == lines) return bands;  // an empty picture: the fill rule's fault
  while (!lineHasColour(lines - 1 - bands.after)) ++bands.after;
  return bands;
}

}  // namespace

std::string CropFault(const Board& picture, int columnStep, int rowStep) {
  const EdgeBands columns = EmptyBands(picture.Width(), [&picture](int column) {
    for (int row = 0; row < picture.Height(); ++row)
      if (picture.At(column, row) == Cell::Filled) return true;
    return false;
  });
  const EdgeBands rows = EmptyBands(picture.Height(), [&picture](int row) {
    for (int column = 0; column < picture.Width(); ++column)
      if (picture.At(column, row) == Cell::Filled) return true;
    return false;
  });
  // Checking the columns is enough: if no column holds colour, no row does either.
  if (columns.before == picture.Width()) return "";
  // The two ends count together: with a step of 5, bands of 2 and 2 pass while 2 and 3 fail. Only
  // one fault is returned, columns before rows.
  if (columns.before + columns.after >= columnStep) {
    return "leaves " + std::to_string(columns.before) + " empty columns at the left and " +
           std::to_string(columns.after) + " at the right; crop it to its subject (at most " +
           std::to_string(columnStep - 1) + " together)";
  }
  if (rows.before + rows.after >= rowStep) {
    return "leaves " + std::to_string(rows.before) + " empty rows at the top and " +
           std::to_string(rows.after) + " at the bottom; crop it to its subject (at most " +
           std::to_string(rowStep - 1) + " together)";
  }
  return "";
}

// Takes its own copy because it sorts. An even count averages the middle pair, so 1, 2, 4, 9 gives
// 3.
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
                                                const Board& answer, StageKind kind) {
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
  // The pass count is judged only for a stage that line logic finishes; one that needs guessing
  // already has its own fault.
  if (rating.solvedByLines && rating.passes == 1 && chapter > kLastChapterWithOnePassStages) {
    faults.push_back("line logic finishes it in one pass; only the first chapter may be that "
                     "plain");
  }
  if (kind == StageKind::Normal) {
    if (std::string crop = CropFault(answer, kBoardSideStep, kBoardSideStep); !crop.empty()) {
      faults.push_back(std::move(crop));
    }
  }
  // Turned or mirrored, a stage is still the one the player solved before: each earlier
  // stage, the other panels of the same big stage included, is compared in all eight ways.
  const Added* closest = nullptr;
  double closestShare = 0.0;
  Symmetry closestWay = Symmetry::Same;
  for (const Added& earlier : stages_) {
    // `way` indexes both the stored views and the list of symmetries, so the views must be stored
    // in that list's order.
    for (std::size_t way = 0; way < kAllSymmetries.size(); ++way) {
      const Board& seen = earlier.views[way];
      // Comparing cells needs equal sides. A 10 x 15 stage can therefore match a 15 x 10 one only
      // through the views that swap sides.
      if (seen.Width() != answer.Width() || seen.Height() != answer.Height()) continue;
      const double shared = SharedShare(seen, answer);
      // Ties keep the first match found. As the unturned view comes first, a stage that matches
      // equally well when turned is reported without a turn.
      if (shared > closestShare) {
        closestShare = shared;
        closest = &earlier;
        closestWay = kAllSymmetries[way];
      }
    }
  }
  // A share exactly at the limit passes. `closest` is null when no coloured cell was shared with
  // an earlier stage.
  if (closest != nullptr && closestShare > kMaxSharedShare) {
    const std::string_view way = DescribeSymmetry(closestWay);
    faults.push_back("shares " + Percent(closestShare) + " of its coloured cells with " +
                     closest->name + (way.empty() ? "" : " " + std::string(way)) +
                     "; stages may share at most " + Percent(kMaxSharedShare) +
                     ", turned and mirrored too");
  }
  std::vector<Board> views;
  // Storing all eight views of a stage means later ones need comparing only as they stand, without
  // being turned themselves.
  for (const Symmetry way : kAllSymmetries) views.push_back(Transformed(answer, way));
  // Storing comes last: it keeps the stage from being compared with itself, and growing the vector
  // could invalidate `closest`. A stage with faults is stored too, so it still counts for later
  // comparisons and its chapter.
  stages_.push_back({chapter, kind, name, std::move(views), rating});
  return faults;
}

std::vector<std::string> ContentRules::EndChapter(int chapter) {
  ChapterSummary summary;
  summary.chapter = chapter;
  std::vector<double> difficulties;
  std::vector<double> passes;
  std::vector<double> known;
  int lines = 0;
  int runs = 0;
  for (const Added& stage : stages_) {
    if (stage.chapter != chapter || stage.kind != StageKind::Normal) continue;
    const double fill = stage.rating.FillShare();
    // The first stage sets both bounds, so the count must be raised only after these two lines.
    summary.minFill = summary.stages == 0 ? fill : std::min(summary.minFill, fill);
    summary.maxFill = summary.stages == 0 ? fill : std::max(summary.maxFill, fill);
    ++summary.stages;
    difficulties.push_back(stage.rating.difficulty);
    passes.push_back(stage.rating.passes);
    known.push_back(stage.rating.KnownAfterOneSweepShare());
    lines += stage.rating.lines;
    runs += stage.rating.runs;
  }
  summary.medianDifficulty = Median(difficulties);
  summary.medianPasses = Median(passes);
  summary.medianKnownAfterOneSweep = Median(known);
  // Runs and lines are pooled, so larger stages weigh more: 30 runs in 20 lines and 90 in 30 give
  // 120 / 50 = 2.4, not the mean of 1.5 and 3.
  summary.runsPerLine = lines == 0 ? 0.0 : static_cast<double>(runs) / lines;

  std::vector<std::string> faults;
  // Compared as printed, to one decimal or a whole percent, so that the table and the rule
  // never disagree.
  const auto tenths = [](double value) {
    // Reading the printed text back gives the same rounding as the message, and whole tenths
    // compare exactly: 2.449 prints as 2.4 and becomes 24.
    return std::lround(std::strtod(OneDecimal(value).c_str(), nullptr) * 10.0);
  };
  // Rounds the same way as Percent, so equal printed percentages compare as equal.
  const auto percents = [](double share) { return std::lround(share * 100.0); };
  if (summary.stages > 0 && chapter >= kFirstChapterOfManyRuns &&
      tenths(summary.runsPerLine) < tenths(kMinRunsPerLine)) {
    faults.push_back("its stages' lines hold " + OneDecimal(summary.runsPerLine) +
                     " runs on average; from chapter " + std::to_string(kFirstChapterOfManyRuns) +
                     " on they need " + OneDecimal(kMinRunsPerLine) + " or more");
  }
  if (summary.stages > 0 && chapter >= kFirstChapterOfLongChains) {
    if (tenths(summary.medianPasses) < tenths(kMinLongChainPasses)) {
      faults.push_back("median line passes " + OneDecimal(summary.medianPasses) +
                       "; from chapter " + std::to_string(kFirstChapterOfLongChains) +
                       " on the median is " + OneDecimal(kMinLongChainPasses) + " or more");
    }
    if (percents(summary.medianKnownAfterOneSweep) > percents(kMaxKnownAfterOneSweep)) {
      faults.push_back("the first pass decides a median " +
                       Percent(summary.medianKnownAfterOneSweep) + " of the cells; from chapter " +
                       std::to_string(kFirstChapterOfLongChains) + " on at most " +
                       Percent(kMaxKnownAfterOneSweep));
    }
  }
  // The first chapter has nothing to be compared with, and one without normal stages has no
  // medians to judge.
  if (!chapters_.empty() && summary.stages > 0) {
    const ChapterSummary& before = chapters_.back();
    // The rise must show in the printed figure: 3.24 after 3.21 counts as 3.2 after 3.2 and is a
    // fault.
    if (tenths(summary.medianDifficulty) <= tenths(before.medianDifficulty)) {
      faults.push_back("median difficulty " + OneDecimal(summary.medianDifficulty) +
                       " does not rise above the chapter before (" +
                       OneDecimal(before.medianDifficulty) + ")");
    }
    // Unlike difficulty, the median of passes may stay level.
    if (summary.medianPasses < before.medianPasses) {
      faults.push_back("median line passes " + OneDecimal(summary.medianPasses) +
                       " fall below the chapter before (" + OneDecimal(before.medianPasses) +
                       ")");
    }
  }
  // Stored after the comparison, so that `back()` above is still the previous chapter. It is kept
  // whatever faults were found, and the next chapter is measured against it.
  chapters_.push_back(summary);
  return faults;
}

}  // namespace nonogram
