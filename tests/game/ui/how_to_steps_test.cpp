// The tutorial's guided steps on the how-to stage's house (rows from the bottom):
//   y4 ..#..   y3 .###.   y2 #####   y1 ##.##   y0 ##.##
#include <gtest/gtest.h>

#include "game/ui/how_to_steps.h"

namespace {

using HowToSteps::Advice;

const char* const kHouse[5] = {"##.##", "##.##", "#####", ".###.", "..#.."};  // by y
bool House(int x, int y) { return kHouse[y][x] == '#'; }

// A progress text from five rows written from the bottom row up.
std::string Board(const char* y0, const char* y1, const char* y2, const char* y3, const char* y4) {
  return std::string(y0) + y1 + y2 + y3 + y4;
}

TEST(HowToStepsTest, EachGuidedPageStartsFromTheStepsBeforeItAsThePictureHasThem) {
  EXPECT_FALSE(HowToSteps::IsGuided(2));
  EXPECT_TRUE(HowToSteps::IsGuided(3));
  EXPECT_EQ(HowToSteps::StartBoard(3, 5, 5, House), std::string(25, '0')) << "practice marks are cleared";
  EXPECT_EQ(HowToSteps::StartBoard(5, 5, 5, House), Board("11211", "11211", "00000", "00000", "00000"));
  EXPECT_EQ(HowToSteps::StartBoard(7, 5, 5, House), Board("11211", "11211", "10100", "20100", "20100"));
  EXPECT_EQ(HowToSteps::StartBoard(9, 5, 5, House), Board("11211", "11211", "11101", "21102", "22102"));
}

TEST(HowToStepsTest, AStepIsDoneWhenItsLinesAreMarkedAsThePictureHasThem) {
  const std::string coloured = Board("11011", "00000", "00000", "00000", "00000");
  EXPECT_FALSE(HowToSteps::StepDone(3, coloured, 5, 5, House)) << "the middle still wants its cross";
  EXPECT_TRUE(HowToSteps::StepDone(3, Board("11211", "00000", "00000", "00000", "00000"), 5, 5, House));
  EXPECT_FALSE(HowToSteps::StepDone(3, "short", 5, 5, House));
}

TEST(HowToStepsTest, TheAdviceNamesWhatBlocksThePagesLines) {
  struct Case {
    std::string board;
    Advice advice;
  };
  const Case cases[] = {
      {Board("11000", "00000", "00000", "00000", "00000"), Advice::None},         // still working
      {Board("11100", "00000", "00000", "00000", "00000"), Advice::EraseColour},  // the middle coloured
      {Board("21211", "00000", "00000", "00000", "00000"), Advice::ClearCross},   // a cross on the picture
      {Board("11011", "00000", "00000", "00000", "00000"), Advice::AddCross},     // only the cross is missing
      {Board("11211", "11100", "00000", "00000", "00000"), Advice::None},         // other lines are not this page's
  };
  for (const Case& c : cases) EXPECT_EQ(HowToSteps::AdviceFor(3, c.board, 5, 5, House), c.advice) << c.board;
  EXPECT_EQ(HowToSteps::AdviceTextKey(Advice::None), "");
  EXPECT_EQ(HowToSteps::AdviceTextKey(Advice::EraseColour), "howto_fix_erase");
}

}  // namespace
