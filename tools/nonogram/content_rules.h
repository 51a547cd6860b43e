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
// From this chapter on the normal stages' lines hold, on average, this many runs or more:
// lines of one run (or none) are read at a glance, several runs have to be weighed.
inline constexpr int kFirstChapterOfManyRuns = 6;
inline constexpr double kMinRunsPerLine = 2.0;
// The last chapters are long chains of reasoning: their normal stages take this median of
// sweeps or more, and the first sweep decides this median share of cells or less.
inline constexpr int kFirstChapterOfLongChains = 9;
inline constexpr double kMinLongChainPasses = 6.0;
inline constexpr double kMaxKnownAfterOneSweep = 0.35;
// Board sides come in steps of five cells. A picture with this many empty lines or more at
// its edges, along one axis, fits a smaller board and leaves the player lines to cross out.
inline constexpr int kBoardSideStep = 5;

enum class StageKind { Normal, Panel };

// Of a chapter's normal stages: the panels of big stages are cut from pictures and play a
// part of the chapter's curve only as the picture allows.
struct ChapterSummary {
  int chapter = 0;
  int stages = 0;
  double minFill = 0.0;
  double maxFill = 0.0;
  double medianDifficulty = 0.0;
  double medianPasses = 0.0;
  double medianKnownAfterOneSweep = 0.0;
  double runsPerLine = 0.0;  // over every line of the chapter's normal stages
};

double Median(std::vector<double> values);

// Empty when `picture` is cropped to its subject: fewer than `columnStep` empty columns at
// its left and right edges together, fewer than `rowStep` empty rows at its top and bottom.
// A big stage's picture gives steps of kBoardSideStep times its panel counts, as its board
// can only shrink by whole panels' worth of a step.
std::string CropFault(const Board& picture, int columnStep, int rowStep);

class ContentRules {
 public:
  // Rates one stage (its solution, every cell Filled or Empty) and returns its faults;
  // `name` is how other stages' faults name it. A normal stage is also held to CropFault;
  // a panel is not, since its big stage's picture is (by the caller).
  std::vector<std::string> AddStage(int chapter, const std::string& name, const Board& answer,
                                    StageKind kind = StageKind::Normal);
  const StageRating& LastRating() const { return stages_.back().rating; }

  // After the last stage of a chapter: its faults against the chapter before.
  std::vector<std::string> EndChapter(int chapter);
  const std::vector<ChapterSummary>& Chapters() const { return chapters_; }

 private:
  struct Added {
    int chapter;
    StageKind kind;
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
