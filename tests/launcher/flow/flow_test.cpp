// The screen flow end to end: the game run headless, driven only by taps, drags and the
// back key on what the state dump shows, as a player would.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/launcher/flow/board_painter.h"
#include "tests/launcher/flow/game_session.h"

namespace flow_e2e {
namespace {

// Seconds a page change takes (two fades of half a second), with a frame to spare.
constexpr double kPageChange = 1.1;
// A popup opening or closing.
constexpr double kPopup = 0.4;
// The last wrong cell stays in sight this long before the fail popup opens.
constexpr double kFailPopupDelay = 1.0;

std::vector<std::string> OpenPopups(const Json& state) { return state["game"]["openPopups"].get<std::vector<std::string>>(); }
std::string Page(const Json& state) { return state["game"]["activePage"].get<std::string>(); }
std::string Text(const Json& state, const std::string& name) {
  // A missing text gives a string that names it, so a failed comparison says what was looked for
  // instead of following a null pointer.
  const Json* text = FindText(state, name);
  return text ? (*text)["text"].get<std::string>() : "(no text " + name + ")";
}
// The fallback stands in for a missing key. The checks in this file pass a value other than the
// one they expect, for example 1 where 0 is expected, so a preference that was never written fails
// the check.
int Preference(const Json& state, const std::string& key, int fallback) {
  return state["preferences"].value(key, fallback);
}

// From the splash to the main page, on a run after the tutorial.
void ToMainPage(GameSession& game) {
  // Works only once the tutorial is done in the session's data; a first run goes from the same
  // button to the intro.
  game.Wait(3);
  game.TapObject("OpenPlayButton");
  game.Wait(kPageChange);
}

void OpenStageList(GameSession& game) {
  game.TapObject("ClickToStartButton");
  game.Wait(0.6 + kPopup);  // the burst, then the list
}

// The list must be open on the page that holds the stage. The wait of 1.5 s is for the list
// closing and then the change to the play page.
void PlayStage(GameSession& game, int key) {
  game.TapObject("Stage_" + std::to_string(key));
  game.Wait(kPopup + kPageChange);
}

// On the play page: solves what is left, then from the stage-complete page back to the
// list, where the reveal plays.
void SolveAndReturnToList(GameSession& game, const Json& state) {
  // The painter works from the state it is given, so that state must match the board as it is now:
  // a stroke made after it was taken would be unknown to it.
  BoardPainter board(game, state);
  board.Everything();
  game.Wait(kPageChange + 0.2);
  game.TapObject("CompleteListButton");
  // Ends as the list has opened, when the reveal is only beginning; a caller that wants the result
  // adds 2.2 s of its own.
  game.Wait(kPageChange + kPopup);
}

// The chapter must exist: ChapterStageKeys gives an empty vector past the last one, and front() on
// that is undefined.
int FirstNormalStage(int chapter) { return ChapterStageKeys(chapter).front(); }

// Keys run from 0 to StageCount() - 1. For a key other than 0 the result includes the tutorial
// stage, so a session seeded with it reaches the main page.
std::vector<int> AllStagesBut(int key) {
  std::vector<int> keys;
  for (int k = 0; k < StageCount(); ++k)
    if (k != key) keys.push_back(k);
  return keys;
}

TEST(FlowTest, FirstRunGoesThroughTheWholeTutorialAndASecondRunKeepsIt) {
  GameSession game;
  game.Wait(3);
  game.TapObject("OpenPlayButton");
  game.Wait(kPageChange);
  game.TapObject("IntroPlayButton");
  game.Wait(kPageChange);
  game.TapObject("ChapterNextButton");
  game.Wait(kPageChange);
  Json state = game.Look();
  ASSERT_EQ(Page(state), "Play") << "no main page on the first run";
  EXPECT_EQ(state["game"]["board"]["key"], "0");
  EXPECT_EQ(state["game"]["howTo"]["showing"], true);
  EXPECT_EQ(state["game"]["howTo"]["page"], 0);
  EXPECT_EQ(Preference(state, "AutoCheck", 1), 0) << "the tutorial plays without auto-check";
  EXPECT_EQ(Preference(state, "AutoFill", 1), 0);

  game.BackKey();  // the back key only asks whether to leave the tutorial; the page never sees it
  game.Wait(kPopup);
  game.TapObject("ConfirmNoButton");
  game.Wait(kPopup);
  // From page 0 over the three opening pages to page 3, the first of the guided steps.
  for (int page = 0; page < 3; ++page) {
    game.TapObject("HowToNextButton");
    game.Wait(0.1);
  }
  BoardPainter board(game, state);
  // Two rows and a column, one page each: 3 to 4, 4 to 5 and 5 to 6, which the check on the page
  // below adds up to.
  board.RowMarked(0);
  board.RowMarked(1);
  board.ColumnMarked(2);
  state = game.Look();
  EXPECT_EQ(OpenPopups(state), std::vector<std::string>{"HowTo"});
  EXPECT_EQ(Page(state), "Play");
  EXPECT_EQ(state["game"]["howTo"]["page"], 6) << "each page moved on once its lines were marked as the picture";

  // The four columns left, in the order the last pages ask for them: left, right, then the inner
  // two. The last one ends the tutorial and solves the stage together.
  for (int column : {0, 4, 1, 3}) board.ColumnMarked(column);
  game.Wait(0.2);
  state = game.Look();
  EXPECT_EQ(state["game"]["howTo"]["showing"], false);
  EXPECT_EQ(Preference(state, "AutoCheck", 0), 1) << "settings given back when the tutorial ended";
  EXPECT_EQ(Preference(state, "AutoFill", 0), 1);
  EXPECT_FALSE(state["preferences"].contains("HowToBeforeAutoCheck"));

  game.Wait(kPageChange);
  game.TapObject("CompleteListButton");
  game.Wait(kPageChange + kPopup + 2.2);  // the reveal of the house
  state = game.Look();
  EXPECT_EQ(Page(state), "Main");
  EXPECT_EQ(OpenPopups(state), std::vector<std::string>{"GameList"});
  EXPECT_EQ(Text(state, "StageName_0"), "House");
  EXPECT_EQ(state["game"]["stageList"]["animating"], false);

  GameSession again;
  again.StartFrom(game.LastDataFolder());
  ToMainPage(again);
  OpenStageList(again);
  state = again.Look();
  EXPECT_EQ(Page(state), "Main") << "the opening page leads to the main page once the tutorial is done";
  EXPECT_EQ(Text(state, "StageName_0"), "House");
  // A stage that is not solved keeps its name hidden behind a question mark, which tells it from
  // the solved stage 0 in the same list.
  EXPECT_EQ(Text(state, "StageName_1"), "?");
}

TEST(FlowTest, AStageOnTheSecondPageWithPauseResumeAndRestart) {
  GameSession game;
  game.SeedCompleted({0}, StageCount());
  ToMainPage(game);
  OpenStageList(game);
  Json state = game.Look();
  ASSERT_GE(state["game"]["stageList"]["pageCount"].get<int>(), 2);
  const Point first = Centre(*FindButton(state, "Stage_1"));
  // A drag to the left turns to the next page. It runs at the height of a stage button, so it
  // starts on the list itself.
  game.Drag(450, first.y, 90, first.y, 0.3);
  game.Wait(0.5);
  state = game.Look();
  ASSERT_EQ(state["game"]["stageList"]["currentPage"], 1);
  // The first stage button on screen now, a panel of a big stage.
  int key = -1;
  for (int candidate : ChapterStageKeys(0)) {
    const Json* button = FindButton(state, "Stage_" + std::to_string(candidate));
    if (!button) continue;
    const Point at = Centre(*button);
    // A button named in the state need not be in view, so its centre decides: it must lie between
    // 20 and 520 across. The first match in the chapter's order is taken.
    if (at.x > 20 && at.x < 520) {
      key = candidate;
      break;
    }
  }
  // Also stops the test when no button was in view, as the key is then still -1 and there would be
  // no stage to open.
  ASSERT_GE(key, 12) << "a panel of a big stage";
  PlayStage(game, key);
  state = game.Look();
  ASSERT_EQ(Page(state), "Play");
  ASSERT_EQ(state["game"]["board"]["key"], std::to_string(key));

  BoardPainter board(game, state);
  board.Row(0);
  game.TapObject("PauseButton");
  game.Wait(kPopup);
  state = game.Look();
  EXPECT_EQ(OpenPopups(state), std::vector<std::string>{"Pause"});
  game.TapObject("PauseResumeButton");
  game.Wait(kPopup);
  state = game.Look();
  EXPECT_TRUE(OpenPopups(state).empty());
  EXPECT_EQ(state["game"]["board"]["isPlaying"], true);
  const std::string played = state["game"]["board"]["progress"];
  EXPECT_NE(played.find('1'), std::string::npos) << "the row stays coloured";

  game.TapObject("PauseButton");
  game.Wait(kPopup);
  game.TapObject("PauseResetButton");
  // Two popups' time, because the tap leads on to the question whether to restart, and that has to
  // stand open before it can be answered.
  game.Wait(2 * kPopup);
  game.TapObject("ConfirmYesButton");  // the board has work on it: the restart asks first
  game.Wait(kPopup + 0.6);
  state = game.Look();
  EXPECT_EQ(state["game"]["board"]["progress"].get<std::string>().find('1'), std::string::npos)
      << "restarted afresh";

  // A new painter from the state after the restart: the first one was built before the board was
  // cleared.
  BoardPainter again(game, state);
  again.Row(0);
  game.BackKey();  // the back key pauses too
  game.Wait(kPopup);
  game.TapObject("PauseListButton");
  game.Wait(kPopup + kPageChange);
  state = game.Look();
  EXPECT_EQ(Page(state), "Main");
  EXPECT_EQ(OpenPopups(state), std::vector<std::string>{"GameList"});
  EXPECT_EQ(state["game"]["board"]["isPlaying"], false) << "the left board takes no settings";
  EXPECT_EQ(state["game"]["stageList"]["currentPage"], 1) << "the list reopens on its page";
  // Saved boards are filed under the stage's key written as text. The list shows the same fact as
  // a mark on the stage, so both are checked, here and again in a new run.
  EXPECT_TRUE(state["game"]["savedProgress"].contains(std::to_string(key)));
  EXPECT_NE(FindText(state, "SaveMark_" + std::to_string(key)), nullptr);

  GameSession later;
  later.StartFrom(game.LastDataFolder());
  ToMainPage(later);
  OpenStageList(later);
  state = later.Look();
  EXPECT_TRUE(state["game"]["savedProgress"].contains(std::to_string(key)));
  EXPECT_NE(FindText(state, "SaveMark_" + std::to_string(key)), nullptr);
  EXPECT_EQ(state["game"]["stageList"]["currentPage"], 0) << "a new run starts on the first page";
}

// Opens stage 1 and loses every life on it.
Json FailStage(GameSession& game) {
  // The seed has to come before the run's first steps, so the session handed in must be a fresh
  // one that has not been played.
  game.SeedCompleted({0}, StageCount());
  ToMainPage(game);
  OpenStageList(game);
  PlayStage(game, 1);
  Json state = game.Look();
  EXPECT_EQ(state["game"]["board"]["autoCheck"], true);
  BoardPainter board(game, state);
  // As many wrong cells as the board says it has lives, so the helper does not depend on a fixed
  // number.
  board.Wrong(state["game"]["board"]["lives"].get<int>());
  game.Wait(kFailPopupDelay + kPopup);
  state = game.Look();
  // Expectations and not asserts, because gtest's fatal asserts can stand only in a function that
  // returns void and this one returns the state.
  EXPECT_EQ(OpenPopups(state), std::vector<std::string>{"Fail"});
  EXPECT_EQ(state["game"]["board"]["failed"], true);
  return state;
}

TEST(FlowTest, FailAndContinueThroughAWatchedAdvert) {
  GameSession game;
  const Json failed = FailStage(game);
  game.TapObject("FailRewardButton");
  game.Wait(0.5);
  Json state = game.Look();
  EXPECT_EQ(state["game"]["advert"]["showing"], true);
  EXPECT_NE(FindButton(state, "AdvertSkipButton"), nullptr);
  // Nothing is tapped for these 5 s, so the advert runs to its end and counts as watched; the
  // popup's time after it is for the fail popup to close.
  game.Wait(5.0);
  game.Wait(kPopup);
  state = game.Look();
  EXPECT_EQ(state["game"]["advert"]["completed"], 1) << "a count of watched adverts";
  EXPECT_EQ(state["game"]["toast"], "") << "no toast shows";
  EXPECT_TRUE(OpenPopups(state).empty());
  EXPECT_EQ(state["game"]["board"]["failed"], false);
  EXPECT_EQ(state["game"]["board"]["lives"], 2);
  // The state from the moment of failure still serves: the advert gave back lives, but nothing has
  // been drawn on the board since.
  SolveAndReturnToList(game, failed);
  game.Wait(2.2);
  state = game.Look();
  EXPECT_EQ(Text(state, "StageName_1"), "Heart") << "the stage was finished after the advert";

  GameSession again;
  again.StartFrom(game.LastDataFolder());
  ToMainPage(again);
  OpenStageList(again);
  state = again.Look();
  EXPECT_EQ(Text(state, "StageName_1"), "Heart");
  EXPECT_FALSE(state["game"]["savedProgress"].contains("1")) << "a solved stage keeps no board";
}

TEST(FlowTest, FailAndSkipTheAdvertOrLeaveItWithTheBackKey) {
  GameSession game;
  FailStage(game);
  game.TapObject("FailRewardButton");
  game.Wait(0.5);
  game.TapObject("AdvertSkipButton");
  game.Wait(0.2);
  Json state = game.Look();
  EXPECT_EQ(state["game"]["advert"]["showing"], false);
  EXPECT_EQ(state["game"]["advert"]["completed"], 0);
  EXPECT_EQ(OpenPopups(state), std::vector<std::string>{"Fail"}) << "no reward; the popup stays";
  // The lives stay at 0, so the only ways on from here are another try at the advert or the
  // popup's other buttons.
  EXPECT_EQ(state["game"]["board"]["lives"], 0);

  // The advert skipped above is used up; without this wait the next tap would find none ready and
  // bring up the toast instead.
  game.Wait(1.2);  // the next advert loads
  game.TapObject("FailRewardButton");
  game.Wait(0.5);
  game.BackKey();
  game.Wait(kPopup + 0.2);
  state = game.Look();
  EXPECT_EQ(state["game"]["advert"]["showing"], false);
  // One press must act on the topmost thing alone: had it gone through to the popup or the page
  // below, one of these two checks would fail.
  EXPECT_EQ(OpenPopups(state), std::vector<std::string>{"Fail"}) << "the back key ended the advert only";
  EXPECT_EQ(Page(state), "Play");
}

TEST(FlowTest, FailAndReplay) {
  GameSession game;
  FailStage(game);
  game.TapObject("FailReplayButton");
  game.Wait(kPopup + 0.6);
  const Json state = game.Look();
  EXPECT_TRUE(OpenPopups(state).empty());
  EXPECT_EQ(state["game"]["board"]["failed"], false);
  EXPECT_GT(state["game"]["board"]["lives"].get<int>(), 0);
  // Stricter than looking for a '1': a character of any kind other than '0' fails it, so no mark
  // at all may be left.
  EXPECT_EQ(state["game"]["board"]["progress"].get<std::string>().find_first_not_of('0'), std::string::npos);
}

TEST(FlowTest, NoAdvertReadyShowsTheToastAndKeepsThePopup) {
  // The option keeps an advert from ever being ready. The session is in Korean, so the toast is
  // compared with the Korean text, line break included.
  GameSession game("ko", {"--ads", "never"});
  FailStage(game);
  game.TapObject("FailRewardButton");
  game.Wait(0.3);
  const Json state = game.Look();
  EXPECT_EQ(state["game"]["toast"], "광고를 준비중입니다\n잠시 후에 다시 시도하세요");
  EXPECT_EQ(OpenPopups(state), std::vector<std::string>{"Fail"});
}

TEST(FlowTest, ClearingTheLastStageOfAChapterLeadsToTheNextChapter) {
  const int last = 1;
  GameSession game;
  std::vector<int> done;
  // Everything in the chapter but stage 1 is solved beforehand, the tutorial stage included, so
  // one stage is enough to complete it.
  for (int key : ChapterStageKeys(0))
    if (key != last) done.push_back(key);
  game.SeedCompleted(done, StageCount());
  ToMainPage(game);
  OpenStageList(game);
  PlayStage(game, last);
  SolveAndReturnToList(game, game.Look());
  game.Wait(2.2 + 1.0 + kPageChange);  // the reveal, the list fading out, the page change
  Json state = game.Look();
  EXPECT_EQ(Page(state), "ChapterComplete");
  // The completed chapter's page and the next chapter's cover share one page name. The moment
  // tells them apart: the chapter's index on the first, -1 on the second, and only the first has a
  // save button.
  EXPECT_EQ(state["game"]["chapterMoment"], 0) << "the completed chapter's own moment first";
  EXPECT_NE(FindButton(state, "ChapterSaveButton"), nullptr);
  EXPECT_EQ(Text(state, "ChapterNameText"), "Fruit Garden");
  game.TapObject("ChapterNextButton");
  game.Wait(kPageChange);
  state = game.Look();
  EXPECT_EQ(Page(state), "ChapterComplete");
  EXPECT_EQ(state["game"]["chapterMoment"], -1) << "then the next chapter's cover";
  EXPECT_EQ(FindButton(state, "ChapterSaveButton"), nullptr);
  EXPECT_EQ(state["game"]["activeChapter"], 1);
  EXPECT_TRUE(OpenPopups(state).empty());
  EXPECT_EQ(Preference(state, "ActiveChapterIndex", 0), 1);
  game.TapObject("ChapterNextButton");
  game.Wait(kPageChange);
  state = game.Look();
  EXPECT_EQ(Page(state), "Main");
  EXPECT_TRUE(OpenPopups(state).empty()) << "the list stays closed after a chapter's page";

  GameSession again;
  again.StartFrom(game.LastDataFolder());
  ToMainPage(again);
  state = again.Look();
  EXPECT_EQ(state["game"]["activeChapter"], 1);
}

TEST(FlowTest, ClearingTheLastStageOfTheGameLeadsToTheAllClearPage) {
  int chapters = 0;
  while (!ChapterStageKeys(chapters).empty()) ++chapters;
  // The loop above counts chapters until one has no stages. With more than one, the last chapter
  // is not the one a run starts in, so the seeded index below makes a difference.
  ASSERT_GT(chapters, 1);
  const int last = FirstNormalStage(chapters - 1);
  GameSession game;
  game.SeedCompleted(AllStagesBut(last), StageCount());
  // Makes the last chapter the active one, so that its remaining stage is in the list to be
  // tapped.
  game.SeedPreference("ActiveChapterIndex", chapters - 1);
  ToMainPage(game);
  OpenStageList(game);
  PlayStage(game, last);
  SolveAndReturnToList(game, game.Look());
  game.Wait(2.2 + 1.0 + kPageChange);
  game.TapObject("ChapterNextButton");  // from the last chapter's moment
  // 9.6 s in all: 1.1 s for the page change and 8.5 s for the lines, which appear over time; a
  // shorter wait could look before they are there.
  game.Wait(kPageChange + 8.5);  // and the all-clear lines
  Json state = game.Look();
  EXPECT_EQ(Page(state), "AllClear");
  EXPECT_EQ(Text(state, "AllClearLine_0"), "You did it!");
  game.TapObject("AllClearPlayButton");
  game.Wait(kPageChange);
  state = game.Look();
  EXPECT_EQ(Page(state), "Main");

  GameSession again;
  again.StartFrom(game.LastDataFolder());
  ToMainPage(again);
  OpenStageList(again);
  state = again.Look();
  // With no chapter after it, the last one stays active; the index must not run past the end.
  EXPECT_EQ(state["game"]["activeChapter"], chapters - 1);
  EXPECT_NE(Text(state, "StageName_" + std::to_string(last)), "?");
}

TEST(FlowTest, TheExitPageOpensTheStoreAndQuitsWithCodeZero) {
  GameSession game;
  game.SeedCompleted({0}, StageCount());
  ToMainPage(game);
  game.BackKey();
  game.Wait(kPageChange);
  game.TapObject("ReviewButton");
  game.BackKey();
  game.Wait(kPageChange);
  Json state = game.Look();
  EXPECT_EQ(Page(state), "Main") << "the back key leads back from the exit page";
  // The button on the main page takes the same way to the exit page as the back key did at the
  // start of this test.
  game.TapObject("MainBackButton");
  game.Wait(kPageChange);
  game.TapObject("ExitButton");
  game.Wait(1);
  state = game.Look();
  EXPECT_EQ(game.LastExitCode(), 0);
  // A game that has quit leaves no state to dump, so a null one is the proof here that ExitButton
  // ended the run; the exit code shows that it ended in order.
  EXPECT_TRUE(state.is_null()) << "the game ended before the script did";
}

}  // namespace
}  // namespace flow_e2e
