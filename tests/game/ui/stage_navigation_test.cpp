// The chapter's order for "Next stage" and its progress: normal stages, then the panels of
// the big stages.
#include <gtest/gtest.h>

#include "game/ui/stage_navigation.h"

namespace {

JsonClass::Chapter Chapter(const std::vector<bool>& normalSolved, const std::vector<bool>& panelsSolved) {
  JsonClass::Chapter chapter;
  int key = 0;
  for (bool solved : normalSolved) {
    chapter.normalStages.emplace_back(std::to_string(key++), JsonClass::LocalizedTexts{}, 0, 0, 5, 5);
    chapter.normalStages.back().completed = solved;
  }
  JsonClass::BigStage big;
  big.xCount = static_cast<int>(panelsSolved.size());
  big.yCount = 1;
  for (bool solved : panelsSolved) {
    big.stageInfos.emplace_back(std::to_string(key++), JsonClass::LocalizedTexts{}, 0, 0, 5, 5);
    big.stageInfos.back().completed = solved;
  }
  chapter.bigStages.push_back(big);
  return chapter;
}

std::string NextAfter(const JsonClass::Chapter& chapter, const std::string& key) {
  for (const JsonClass::StageInfo* stage : StageNavigation::ChapterStages(chapter))
    if (stage->uniqueKey == key) {
      const JsonClass::StageInfo* next = StageNavigation::NextOpenStage(chapter, *stage);
      return next ? next->uniqueKey : "none";
    }
  return "missing";
}

TEST(StageNavigationTest, TheNextOpenStageFollowsTheListsOrderAndGoesRound) {
  const JsonClass::Chapter chapter = Chapter({true, true, false, true}, {false, true});
  const std::pair<std::string, std::string> cases[] = {
      {"1", "2"},  // the next one is open
      {"2", "4"},  // past a solved one, into the big stage's panels
      {"4", "2"},  // round to the start
  };
  for (const auto& [from, next] : cases) EXPECT_EQ(NextAfter(chapter, from), next) << from;
  EXPECT_EQ(NextAfter(Chapter({true, false}, {true}), "1"), "none") << "never the stage just played";
  EXPECT_EQ(StageNavigation::ProgressText(StageNavigation::ChapterProgress(chapter)), "4/6");
  ASSERT_NE(StageNavigation::BigStageOf(chapter, "5"), nullptr);
  EXPECT_EQ(StageNavigation::BigStageOf(chapter, "3"), nullptr);
}

}  // namespace
