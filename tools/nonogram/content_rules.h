// The rules every stage of the game is held to, shared by the content builder (which stops
// at the first fault) and the puzzle tool's check (which lists them all). Stages are added
// in the order of the flat stage list, so faults come in file order; a rule between two
// stages is reported at the later one, a rule between chapters at the later chapter.
#pragma once

#include <string>
#include <vector>

#include "nonogram/puzzle.h"
#include "nonogram/stage_rating.h"

namespace nonogram {

// A stage with almost nothing or almost everything to colour leaves nothing to work out.
inline constexpr double kMinFillShare = 0.20;
inline constexpr double kMaxFillShare = 0.80;
// Two stages that share more of their coloured cells than this (in both over in either),
// one of them turned or mirrored in any of the eight ways, are the same puzzle to a player.
inline constexpr double kMaxSharedShare = 0.85;
// Only the first chapter may hold stages line logic finishes in one pass.
inline constexpr int kLastChapterWithOnePassStages = 0;

struct ChapterSummary {
  int chapter = 0;
  int stages = 0;
  double minFill = 0.0;
  double maxFill = 0.0;
  double medianDifficulty = 0.0;
  double medianPasses = 0.0;
};

double Median(std::vector<double> values);

class ContentRules {
 public:
  // Rates one stage (its solution, every cell Filled or Empty) and returns its faults;
  // `name` is how other stages' faults name it.
  std::vector<std::string> AddStage(int chapter, const std::string& name, const Board& answer);
  const StageRating& LastRating() const { return stages_.back().rating; }

  // After the last stage of a chapter: its faults against the chapter before.
  std::vector<std::string> EndChapter(int chapter);
  const std::vector<ChapterSummary>& Chapters() const { return chapters_; }

 private:
  struct Added {
    int chapter;
    std::string name;
    std::vector<Board> views;  // the answer in each of kAllSymmetries
    StageRating rating;
  };

  std::vector<Added> stages_;
  std::vector<ChapterSummary> chapters_;
};

// "47%", "3.5": how the rules and the tables print shares and measures.
std::string Percent(double share);
std::string OneDecimal(double value);

}  // namespace nonogram
