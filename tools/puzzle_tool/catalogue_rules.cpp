/*
 * Tests a loaded catalogue against the game's rules and appends a line of text for each breach,
 * without changing the catalogue. CheckCatalogueRules runs the game's own check first, then the
 * further ones over chapters, stages and big stages. A fault in one check does not stop the next,
 * so a single run can report faults of several kinds. Checks that would need data the catalogue
 * lacks, such as a first stage or a full set of panels, return early.
 */
#include "tools/puzzle_tool/catalogue_rules.h"

#include <algorithm>
#include <map>
#include <set>

#include "game/catalogue/chapter_file.h"
#include "game/support/game_facts.h"

namespace puzzle_tool {
namespace {

using Gridlo::DescribeBigStage;
using Gridlo::DescribeStage;
using JsonClass::BigStage;
using JsonClass::Chapter;
using JsonClass::LocalizedTexts;
using JsonClass::StageInfo;

std::string Size(int width, int height) {
  return std::to_string(width) + "x" + std::to_string(height);
}

// The loader faults a list that is not 3 strings; a missing list or an empty text would
// show as nothing in that language.
void CheckTexts(const LocalizedTexts& texts, const std::string& subject, const char* member,
                std::vector<std::string>& faults) {
  for (const std::string& text : texts) {
    if (text.empty()) {
      faults.push_back(subject + ": " + member + " needs 3 texts (English, Korean, Japanese); one is missing or empty");
      // One line per list is enough, even when all three texts are empty.
      return;
    }
  }
}

void CheckChapters(const Catalogue& catalogue, std::vector<std::string>& faults) {
  if (static_cast<int>(catalogue.chapters.size()) != GameFacts::kChapterCount) {
    faults.push_back("JsonFiles/Chapter: " + std::to_string(catalogue.chapters.size()) +
                     " chapters; the game is made for " + std::to_string(GameFacts::kChapterCount) +
                     " (indexes 0 to " + std::to_string(GameFacts::kChapterCount - 1) + ")");
  }
  for (std::size_t p = 0; p < catalogue.chapters.size(); ++p) {
    const Chapter& chapter = catalogue.chapters[p];
    // Relies on `fileNames` having an entry for each chapter at the same index, as LoadCatalogue
    // builds it.
    const std::string& where = catalogue.fileNames[p];
    CheckTexts(chapter.name, where, "name", faults);
    CheckTexts(chapter.info, where, "info", faults);
  }
}

void CheckHowTo(const Catalogue& catalogue, std::vector<std::string>& faults) {
  // The order of the two tests matters: front() may be called only on a list known not to be
  // empty.
  if (catalogue.chapters.empty() || catalogue.chapters.front().normalStages.empty()) {
    faults.push_back("the how-to stage (key \"0\") must be the first normal stage of chapter 0");
    return;
  }
  const StageInfo& howTo = catalogue.chapters.front().normalStages.front();
  int columns = 0;
  int rows = 0;
  for (const GameFacts::CheckLine& line : GameFacts::kHowToCheckLines) {
    // Indexes count from 0, so a check line at column 4 needs a stage at least 5 wide. The maximum
    // over all check lines gives the smallest size that holds the tutorial.
    columns = std::max(columns, line.column + 1);
    rows = std::max(rows, line.row + 1);
  }
  if (howTo.width < columns || howTo.height < rows) {
    faults.push_back(DescribeStage(howTo) + ": the how-to stage is " +
                     Size(howTo.width, howTo.height) + " but the tutorial checks columns up to " +
                     std::to_string(columns - 1) + " and rows up to " + std::to_string(rows - 1));
  }
}

// Panels row by row from the top: each row one strip of equal heights, side by side, all
// rows as wide and starting at the same x, stacked without gaps, so that the joined picture
// can be cut as one rectangle.
void CheckPanels(const BigStage& big, std::vector<std::string>& faults) {
  const std::string subject = DescribeBigStage(big);
  // Done before the count test below, so that a big stage with the wrong number of panels still
  // has its name checked.
  CheckTexts(big.name, subject, "name", faults);
  // Counts that do not match are the loader's fault already.
  if (big.xCount < 1 || big.yCount < 1 ||
      static_cast<long long>(big.stageInfos.size()) != static_cast<long long>(big.xCount) * big.yCount)
    return;
  // Row-major lookup: with xCount 3, row 1 and column 2 give panel 1 * 3 + 2 = 5. It stays in
  // range only because the counts were compared with the list above.
  const auto panel = [&big](int row, int column) -> const StageInfo& {
    return big.stageInfos[static_cast<std::size_t>(row * big.xCount + column)];
  };
  // In 64 bits: hostile files may hold coordinates near the ends of the 32-bit range.
  const long long left = panel(0, 0).x;
  // The top row sets the measure: the rows below must start at `left` and be `topWidth` wide in
  // total.
  long long topWidth = 0;
  for (int column = 0; column < big.xCount; ++column) topWidth += panel(0, column).width;
  for (int row = 0; row < big.yCount; ++row) {
    const std::string rowName = "panel row " + std::to_string(row + 1);
    const StageInfo& first = panel(row, 0);
    long long right = first.x;
    for (int column = 0; column < big.xCount; ++column) {
      const StageInfo& p = panel(row, column);
      // A panel gets one line at most here: when its height is wrong, its position is not reported
      // as well.
      if (p.height != first.height) {
        faults.push_back(subject + ": " + rowName + " mixes heights " +
                         std::to_string(first.height) + " and " + std::to_string(p.height));
      } else if (p.x != right || p.y != first.y) {
        faults.push_back(subject + ": " + DescribeStage(p) +
                         " does not lie right after the panel before it in " + rowName);
      }
      // Continues from where this panel really ends, not from where it should have. With panels 10
      // wide at x 0, 12 and 22, only the second is reported as misplaced, since the third does
      // follow it.
      right = static_cast<long long>(p.x) + p.width;
    }
    // Only the outer edges are compared, so rows may be divided differently: widths 10 and 20
    // above 15 and 15 pass. In the example of x 0, 12 and 22 the row ends at 32 instead of 30 and
    // is reported here too.
    if (first.x != left || right != left + topWidth) {
      faults.push_back(subject + ": " + rowName +
                       " does not span the same columns of the total picture as the top row");
    }
    // y grows upwards, so a lower row's top edge is its y plus its height: a row at y 0 with
    // height 15 fits under one at y 15. First panels suffice, because the loop above holds the
    // others to the same y and height.
    if (row > 0 && static_cast<long long>(first.y) + first.height != panel(row - 1, 0).y) {
      faults.push_back(subject + ": " + rowName + " does not lie directly under the row above");
    }
  }
}

void CheckBigStageNames(const Catalogue& catalogue, const std::vector<FlatStage>& flat,
                        std::vector<std::string>& faults) {
  std::set<std::string> keys;
  // Keys of the whole catalogue are gathered first, so a name in chapter 0 is also compared with
  // stage keys of later chapters.
  for (const FlatStage& f : flat) keys.insert(f.stage->uniqueKey);
  std::map<std::string, int> seen;
  for (const Chapter& chapter : catalogue.chapters) {
    for (const BigStage& big : chapter.bigStages) {
      const std::string& english = big.name[0];
      // CheckPanels has reported the empty name already; two empty names must not count as a
      // duplicate as well.
      if (english.empty()) continue;
      // Stage and big-stage pictures share one cache keyed by these texts.
      if (keys.count(english) > 0) {
        faults.push_back(DescribeBigStage(big) + ": English name equals a stage key");
      }
      // Equality with 2 reports a repeated name once, at its second use; a third or fourth use
      // adds no line.
      if (++seen[english] == 2) {
        faults.push_back(DescribeBigStage(big) + ": English name used by another big stage");
      }
    }
  }
}

}  // namespace

void CheckCatalogueRules(const Catalogue& catalogue, const std::optional<nonogram::Picture>& total,
                         std::vector<std::string>& faults) {
  // What the game itself refuses to load, through the game's own check.
  std::optional<Gridlo::PictureSize> pictureSize;
  // Without a total picture the size stays unset, and the game's check is called without one.
  if (total) pictureSize = Gridlo::PictureSize{total->Width(), total->Height()};
  const auto gameFaults = Gridlo::CheckCatalogue(catalogue.chapters, catalogue.fileNames, pictureSize);
  faults.insert(faults.end(), gameFaults.begin(), gameFaults.end());

  CheckChapters(catalogue, faults);
  const std::vector<FlatStage> flat = FlatStageList(catalogue);
  if (flat.empty()) faults.push_back("the catalogue has no stage");
  CheckHowTo(catalogue, faults);
  // The flat list includes the panels of big stages, so their names are covered here and
  // CheckPanels looks only at the big stage's own name.
  for (const FlatStage& f : flat) CheckTexts(f.stage->name, DescribeStage(*f.stage), "name", faults);
  for (const Chapter& chapter : catalogue.chapters) {
    for (const BigStage& big : chapter.bigStages) CheckPanels(big, faults);
  }
  CheckBigStageNames(catalogue, flat, faults);
}

}  // namespace puzzle_tool
