// Pictures of every page and popup of the screen flow in every language at three phone
// sizes, for people to look at: `flow_screenshots` (run by `make screenshots`) writes them
// to <folder>/<language>/<width>x<height>/, the folder named by GRIDLO_FLOW_SHOTS or
// ./flow-screenshots. Not part of the test suite.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>

#include "tests/launcher/flow/board_painter.h"
#include "tests/launcher/flow/game_session.h"

namespace flow_e2e {
namespace {

std::filesystem::path OutFolder() {
  const char* given = std::getenv("GRIDLO_FLOW_SHOTS");
  // An unset and an empty variable both give the default folder. The path is made absolute here,
  // so what is built on it no longer depends on the working folder.
  return std::filesystem::absolute(given && *given ? given : "flow-screenshots");
}

// The two fields must agree: the width is the number before the x in the size. It scales layout
// coordinates and goes into the test's name.
struct Phone {
  const char* size;  // the window, as --window takes it
  int width;
};
constexpr Phone kPhones[] = {{"540x960", 540}, {"720x1280", 720}, {"1080x2340", 1080}};

// A language and a phone size.
class FlowScreenshots : public ::testing::TestWithParam<std::tuple<std::string, Phone>> {
 protected:
  // Makes the missing parent folders too and accepts one that is already there, so a second run
  // writes into the same place.
  void SetUp() override { std::filesystem::create_directories(Folder()); }
  const std::string& Language() const { return std::get<0>(GetParam()); }
  const Phone& Size() const { return std::get<1>(GetParam()); }
  std::filesystem::path Folder() const { return OutFolder() / Language() / Size().size; }
  GameSession Session() const { return GameSession(Language(), {"--window", Size().size}); }
  // Window coordinates of a point given on the 540-wide layout (the page scales with the width).
  double X(double layoutX) const { return layoutX * Size().width / 540.0; }
  // Notes the name as well as taking the picture, so that ExpectShots can check it without a
  // second list to keep in step.
  void Shot(GameSession& game, const std::string& name) {
    game.Shot(Folder() / (name + ".png"));
    shots.push_back(name);
  }
  // Called at the end of a test, after a last Look(). A file under the size limit fails its own
  // check and the loop goes on, while a missing one makes file_size throw, which ends the test as
  // failed.
  void ExpectShots() {
    for (const std::string& name : shots)
      EXPECT_GT(std::filesystem::file_size(Folder() / (name + ".png")), 1000u) << name;
  }
  // Bare names, without folder or ending. Each test gets its own fixture object, so the list
  // starts empty.
  std::vector<std::string> shots;
};

TEST_P(FlowScreenshots, FirstRun) {
  GameSession game = Session();
  game.Wait(3);
  Shot(game, "open");
  game.TapObject("OpenPlayButton");
  // No tap on the text here: the wait is long enough for the lines to appear at their own pace
  // before the picture is taken.
  game.Wait(10.5);
  Shot(game, "intro");
  game.TapObject("IntroPlayButton");
  game.Wait(6.5);
  Shot(game, "chapter_complete");
  game.TapObject("ChapterNextButton");
  game.Wait(1.5);
  Shot(game, "howto_page0");
  // Taken on the tutorial's first page and handed to the painter further down, after the pages
  // have been turned.
  const Json state = game.Look();
  game.TapObject("HowToNextButton");
  game.Wait(0.2);
  Shot(game, "howto_page1");
  game.TapObject("HowToNextButton");
  game.TapObject("HowToNextButton");
  BoardPainter board(game, state);
  board.Row(0);
  Shot(game, "howto_page4");
  board.Row(1);
  // The order the tutorial asks for: the middle column, the left, the right, then the two between.
  // Its pages guide the player through one line at a time.
  for (int column : {2, 0, 4, 1, 3}) board.Column(column);
  game.Wait(1.2);
  Shot(game, "complete");
  game.TapObject("CompleteListButton");
  // 1.5 s cover the page change and the list opening, and 1.0 s more lands inside the reveal,
  // which takes about 2.2 s. The next 1.5 s bring the time past its end for the second picture.
  game.Wait(1.5 + 1.0);
  Shot(game, "stage_list_reveal");
  game.Wait(1.5);
  Shot(game, "stage_list_revealed");
  game.Look();
  ExpectShots();
}

TEST_P(FlowScreenshots, MainListPauseFailAdvert) {
  GameSession game = Session();
  // Stage 0 lets the run reach the main page. Stages 1 and 3 are left open, because this test
  // plays them.
  game.SeedCompleted({0, 2, 5, 12, 13, 14, 15}, StageCount());
  game.Wait(3);
  game.TapObject("OpenPlayButton");
  game.Wait(1.5);
  Shot(game, "main");
  game.TapObject("ClickToStartButton");
  game.Wait(1.2);
  Shot(game, "stage_list");
  const Json list = game.Look();
  // The height is read from the state, so it is already in window coordinates; only the sideways
  // positions, given for the 540-wide layout, go through X(). On the 1080-wide phone X(450) is
  // 900.
  const double rowY = Centre(*FindButton(list, "Stage_1")).y;
  game.Drag(X(450), rowY, X(90), rowY, 0.3);
  game.Wait(0.6);
  Shot(game, "stage_list_page2");
  // Dragging back the other way returns the list to its first page, where Stage_3 is tapped next.
  game.Drag(X(90), rowY, X(450), rowY, 0.3);
  game.Wait(0.6);
  game.TapObject("Stage_3");
  game.Wait(1.5);
  const Json state = game.Look();
  BoardPainter board(game, state);
  // One row of work is enough for the list to show this stage as saved in the later picture.
  board.Row(0);
  game.TapObject("PauseButton");
  game.Wait(0.5);
  Shot(game, "pause");
  game.TapObject("PauseListButton");
  game.Wait(1.5);
  Shot(game, "stage_list_saved");
  game.TapObject("Stage_1");
  game.Wait(1.5);
  BoardPainter other(game, game.Look());
  other.Wrong(state["game"]["board"]["lives"].get<int>());
  // Half a second falls within the 1.0 s during which the last wrong cell stays in sight, so the
  // picture comes before the popup. One second more covers the rest of that delay and the popup's
  // opening.
  game.Wait(0.5);
  Shot(game, "fail_wrong_cell");
  game.Wait(1.0);
  Shot(game, "fail");
  game.TapObject("FailRewardButton");
  game.Wait(1.6);
  Shot(game, "advert");
  game.TapObject("AdvertSkipButton");
  // Tapped straight after the skip, before the next advert has had time to load, which brings up
  // the notice that none is ready.
  game.TapObject("FailRewardButton");
  game.Wait(0.1);
  Shot(game, "advert_not_ready");
  game.Wait(3.5);
  game.TapObject("FailListButton");
  game.Wait(1.5);
  game.TapObject("GameListCloseButton");
  game.Wait(0.5);
  game.TapObject("MainBackButton");
  game.Wait(3.5);
  Shot(game, "exit");
  game.Look();
  ExpectShots();
}

TEST_P(FlowScreenshots, ChapterAndGameComplete) {
  std::vector<int> all;
  // Starts from 1, so the tutorial stage is the one left to solve and finishing it completes the
  // game.
  for (int k = 1; k < StageCount(); ++k) all.push_back(k);
  int chapters = 0;
  while (!ChapterStageKeys(chapters).empty()) ++chapters;
  GameSession game = Session();
  game.SeedCompleted(all, StageCount());  // all but the how-to stage
  // Chapters count from 0, so the last one is one less than their number.
  game.SeedPreference("ActiveChapterIndex", chapters - 1);
  game.Wait(3);
  game.TapObject("OpenPlayButton");  // the tutorial is not done: the intro, then chapter 0
  game.Wait(1.2);
  game.TapObject("IntroPlayButton");
  game.Wait(1.2);
  game.TapObject("ChapterNextButton");
  game.Wait(1.5);
  const Json state = game.Look();
  BoardPainter board(game, state);
  game.TapObject("HowToNextButton");
  game.TapObject("HowToNextButton");
  game.TapObject("HowToNextButton");
  board.Row(0);
  board.Row(1);
  for (int column : {2, 0, 4, 1, 3}) board.Column(column);
  game.Wait(1.2);
  game.TapObject("CompleteListButton");
  game.Wait(1.5 + 2.2 + 1.0 + 1.2 + 9.0);
  Shot(game, "all_clear");
  game.Look();
  ExpectShots();
}

TEST_P(FlowScreenshots, EndlessAndDailyPuzzles) {
  GameSession game = Session();
  game.SeedCompleted({0}, StageCount());
  game.Wait(3);
  game.TapObject("OpenPlayButton");
  game.Wait(1.5);
  game.TapObject("EndlessButton");
  game.Wait(0.5);
  game.TapObject("EndlessSize_15");
  game.TapObject("EndlessDifficulty_hard");
  Shot(game, "endless");
  game.TapObject("EndlessPlayButton");
  game.Wait(1.6);
  Shot(game, "endless_play");
  BoardPainter board(game, game.Look());
  board.Everything();
  game.Wait(4);
  Shot(game, "endless_complete");
  game.TapObject("CompleteListButton");
  game.Wait(1.5);
  // The way back from an endless puzzle ends on the main page with no list over it, so the daily
  // button can be tapped at once.
  game.TapObject("DailyButton");
  game.Wait(1.5);
  BoardPainter daily(game, game.Look());
  daily.Everything();
  game.Wait(4);
  Shot(game, "daily_complete");
  game.TapObject("CompleteListButton");
  game.Wait(1.5);
  Shot(game, "main_streak");
  game.Look();
  ExpectShots();
}

// Gives names such as en_540. A gtest name may hold only letters, digits and underscores and must
// be unique, so two phones of the same width would clash.
std::string ParamName(const ::testing::TestParamInfo<FlowScreenshots::ParamType>& info) {
  return std::get<0>(info.param) + "_" + std::to_string(std::get<1>(info.param).width);
}

// Three languages by three sizes make nine runs of each test above, 36 in all with four tests.
INSTANTIATE_TEST_SUITE_P(LanguagesAndSizes, FlowScreenshots,
                         ::testing::Combine(::testing::Values("en", "ko", "ja"), ::testing::ValuesIn(kPhones)),
                         ParamName);

}  // namespace
}  // namespace flow_e2e
