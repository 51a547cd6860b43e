#include "tools/puzzle_tool/catalogue_rules.h"

#include <algorithm>
#include <map>
#include <set>

#include "tools/puzzle_tool/game_facts.h"

namespace puzzle_tool {
namespace {

std::string Quoted(const std::vector<std::string>& name) {
  return name.empty() ? "(no name)" : "\"" + name.front() + "\"";
}

std::string DescribeBigStage(const BigStageRecord& big) {
  return "big stage " + Quoted(big.name);
}

std::string Size(int width, int height) {
  return std::to_string(width) + "x" + std::to_string(height);
}

void CheckTexts(const std::vector<std::string>& texts, const std::string& subject,
                const char* member, std::vector<std::string>& faults) {
  if (static_cast<int>(texts.size()) != kLanguageCount) {
    faults.push_back(subject + ": " + member + " has " + std::to_string(texts.size()) +
                     " texts; it needs 3 (English, Korean, Japanese)");
    return;
  }
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (texts[i].empty()) {
      faults.push_back(subject + ": " + member + " text " + std::to_string(i + 1) +
                       " is empty; every language needs its own text");
      return;
    }
  }
}

void CheckChapters(const Catalogue& catalogue, std::vector<std::string>& faults) {
  if (static_cast<int>(catalogue.chapters.size()) != kChapterCount) {
    faults.push_back("JsonFiles/Chapter: " + std::to_string(catalogue.chapters.size()) +
                     " chapters; the game is made for " + std::to_string(kChapterCount) +
                     " (indexes 0 to " + std::to_string(kChapterCount - 1) + ")");
  }
  for (std::size_t p = 0; p < catalogue.chapters.size(); ++p) {
    const ChapterRecord& chapter = catalogue.chapters[p];
    const std::string& where = catalogue.fileNames[p];
    if (chapter.index != static_cast<int>(p)) {
      faults.push_back(where + ": index is " + std::to_string(chapter.index) +
                       " but the chapter loads at position " + std::to_string(p));
    }
    CheckTexts(chapter.name, where, "name", faults);
    CheckTexts(chapter.info, where, "info", faults);
  }
}

void CheckStage(const StageRecord& stage, const std::optional<nonogram::Picture>& total,
                std::vector<std::string>& faults) {
  const std::string subject = DescribeStage(stage);
  CheckTexts(stage.name, subject, "name", faults);
  if (stage.width < 1 || stage.height < 1) {
    faults.push_back(subject + ": size " + Size(stage.width, stage.height) +
                     "; width and height must be at least 1");
    return;
  }
  if (total && !total->Contains({stage.x, stage.y, stage.width, stage.height})) {
    faults.push_back(subject + ": rectangle at (" + std::to_string(stage.x) + ", " +
                     std::to_string(stage.y) + ") of " + Size(stage.width, stage.height) +
                     " is not inside the " + Size(total->Width(), total->Height()) +
                     " total picture");
  }
}

void CheckKeys(const std::vector<FlatStage>& flat, std::vector<std::string>& faults) {
  for (std::size_t i = 0; i < flat.size(); ++i) {
    if (flat[i].stage->uniqueKey != std::to_string(i)) {
      faults.push_back(DescribeStage(*flat[i].stage) + ": key must be \"" + std::to_string(i) +
                       "\", its position in the stage list");
    }
  }
}

void CheckHowTo(const Catalogue& catalogue, std::vector<std::string>& faults) {
  if (catalogue.chapters.empty() || catalogue.chapters.front().normalStages.empty()) {
    faults.push_back("the how-to stage (key \"0\") must be the first normal stage of chapter 0");
    return;
  }
  const StageRecord& howTo = catalogue.chapters.front().normalStages.front();
  int columns = 0;
  int rows = 0;
  for (const CheckLine& line : kHowToCheckLines) {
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
void CheckPanels(const BigStageRecord& big, std::vector<std::string>& faults) {
  const std::string subject = DescribeBigStage(big);
  CheckTexts(big.name, subject, "name", faults);
  if (big.xCount < 1 || big.yCount < 1) {
    faults.push_back(subject + ": " + Size(big.xCount, big.yCount) +
                     " panels; xCount and yCount must be at least 1");
    return;
  }
  const long long expected = static_cast<long long>(big.xCount) * big.yCount;
  if (static_cast<long long>(big.stageInfos.size()) != expected) {
    faults.push_back(subject + ": " + std::to_string(big.stageInfos.size()) +
                     " panels but xCount x yCount is " + std::to_string(expected));
    return;
  }
  const auto panel = [&big](int row, int column) -> const StageRecord& {
    return big.stageInfos[static_cast<std::size_t>(row * big.xCount + column)];
  };
  // In 64 bits: hostile files may hold coordinates near the ends of the 32-bit range.
  const long long left = panel(0, 0).x;
  long long topWidth = 0;
  for (int column = 0; column < big.xCount; ++column) topWidth += panel(0, column).width;
  for (int row = 0; row < big.yCount; ++row) {
    const std::string rowName = "panel row " + std::to_string(row + 1);
    const StageRecord& first = panel(row, 0);
    long long right = first.x;
    for (int column = 0; column < big.xCount; ++column) {
      const StageRecord& p = panel(row, column);
      if (p.height != first.height) {
        faults.push_back(subject + ": " + rowName + " mixes heights " +
                         std::to_string(first.height) + " and " + std::to_string(p.height));
      } else if (p.x != right || p.y != first.y) {
        faults.push_back(subject + ": " + DescribeStage(p) +
                         " does not lie right after the panel before it in " + rowName);
      }
      right = static_cast<long long>(p.x) + p.width;
    }
    if (first.x != left || right != left + topWidth) {
      faults.push_back(subject + ": " + rowName +
                       " does not span the same columns of the total picture as the top row");
    }
    if (row > 0 && static_cast<long long>(first.y) + first.height != panel(row - 1, 0).y) {
      faults.push_back(subject + ": " + rowName + " does not lie directly under the row above");
    }
  }
}

void CheckBigStageNames(const Catalogue& catalogue, const std::vector<FlatStage>& flat,
                        std::vector<std::string>& faults) {
  std::set<std::string> keys;
  for (const FlatStage& f : flat) keys.insert(f.stage->uniqueKey);
  std::map<std::string, int> seen;
  for (const ChapterRecord& chapter : catalogue.chapters) {
    for (const BigStageRecord& big : chapter.bigStages) {
      if (big.name.empty()) continue;
      const std::string& english = big.name.front();
      // Stage and big-stage pictures share one cache keyed by these texts.
      if (keys.count(english) > 0) {
        faults.push_back(DescribeBigStage(big) + ": English name equals a stage key");
      }
      if (++seen[english] == 2) {
        faults.push_back(DescribeBigStage(big) + ": English name used by another big stage");
      }
    }
  }
}

}  // namespace

std::string DescribeStage(const StageRecord& stage) {
  return "stage " + (stage.uniqueKey.empty() ? std::string("(no key)") : stage.uniqueKey) + " " +
         Quoted(stage.name);
}

void CheckCatalogueRules(const Catalogue& catalogue, const std::optional<nonogram::Picture>& total,
                         std::vector<std::string>& faults) {
  CheckChapters(catalogue, faults);
  const std::vector<FlatStage> flat = FlatStageList(catalogue);
  if (flat.empty()) faults.push_back("the catalogue has no stage");
  CheckKeys(flat, faults);
  CheckHowTo(catalogue, faults);
  for (const FlatStage& f : flat) CheckStage(*f.stage, total, faults);
  for (const ChapterRecord& chapter : catalogue.chapters) {
    for (const BigStageRecord& big : chapter.bigStages) CheckPanels(big, faults);
  }
  CheckBigStageNames(catalogue, flat, faults);
}

}  // namespace puzzle_tool
