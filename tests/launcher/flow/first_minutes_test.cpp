// A new player's first minutes, end to end: the program run headless and driven only by
// taps, drags and keys on what the state dump shows.
#include <gtest/gtest.h>

#include "tests/launcher/flow/board_painter.h"
#include "tests/launcher/flow/game_session.h"

namespace flow_e2e {
namespace {

// Game seconds to wait after a tap that changes the page. Longer waits are sums of these two
// constants, one term for each step that follows the last, so a term left out makes the next look
// see a state still on the move.
constexpr double kPageChange = 1.1;
// Game seconds for one popup to open or close. Where one popup gives way to another, as pause does
// to the restart question, the tests wait for two.
constexpr double kPopup = 0.4;

std::string Page(const Json& state) { return state["game"]["activePage"].get<std::string>(); }
// Returned whole, so one comparison checks the names, their number and their order; an empty
// vector means that no popup is open.
std::vector<std::string> OpenPopups(const Json& state) { return state["game"]["openPopups"].get<std::vector<std::string>>(); }

// Needs a session whose data has stage 0 done, either seeded or carried over by StartFrom. On
// fresh data the same tap on OpenPlayButton leads to the intro instead, as ToTheTutorial relies
// on.
void ToMainPage(GameSession& game) {
  game.Wait(3);
  game.TapObject("OpenPlayButton");
  game.Wait(kPageChange);
}

// Starts from the main page with no popup open. The wait comes to 1.0 s: 0.6 s before the list
// begins to open, then the popup itself.
void OpenStageList(GameSession& game) {
  game.TapObject("ClickToStartButton");
  game.Wait(0.6 + kPopup);
}

// From the splash to the first board of a first run, with a tap on each page's text.
void ToTheTutorial(GameSession& game) {
  game.Wait(3);
  game.TapObject("OpenPlayButton");
  game.Wait(kPageChange);
  // The tap on the text completes the page at once, so the button can follow with no wait for the
  // lines to appear by themselves.
  game.TapObject("IntroLine_0");
  game.TapObject("IntroPlayButton");
  game.Wait(kPageChange);
  game.TapObject("ChapterNameText");
  game.TapObject("ChapterNextButton");
  game.Wait(kPageChange);
}

// Pages count from 0: the tutorial opens on page 0, and three taps on Next lead to page 3, where
// the guided steps begin.
int HowToPage(const Json& state) { return state["game"]["howTo"]["page"].get<int>(); }

// --- the start ---

TEST(FirstMinutesTest, ATapOnTheTextShowsTheWholePageAndThePlayerReachesTheBoardWithinSixSeconds) {
  GameSession game;
  game.Wait(3);
  game.TapObject("OpenPlayButton");
  game.Wait(kPageChange);
  game.TapObject("IntroLine_0");
  // Only 0.05 s pass between the tap and the look, so full alpha below has to come from the tap
  // and not from a slow fade running its course.
  game.Wait(0.05);
  Json state = game.Look();
  // An assert, because the next line dereferences the pointer: FindButton gives null when the
  // state holds no such button, and an expectation alone would let the test run on into it.
  ASSERT_NE(FindButton(state, "IntroPlayButton"), nullptr);
  EXPECT_FLOAT_EQ((*FindButton(state, "IntroPlayButton"))["alpha"].get<float>(), 1.0f) << "the button at once";
  EXPECT_FLOAT_EQ((*FindText(state, "IntroLine_3"))["alpha"].get<float>(), 1.0f) << "every line at once";

  // The time is taken on a second session, since the first one has stopped on the intro to look at
  // it.
  GameSession timed;
  ToTheTutorial(timed);
  state = timed.Look();
  EXPECT_EQ(Page(state), "Play");
  EXPECT_EQ(state["game"]["howTo"]["showing"], true);
  // The 3.0 takes off the wait on the splash. Three page changes of 1.1 s use 3.3 of the 6
  // seconds, which leaves 2.7 s for the taps and whatever else passes on the way.
  EXPECT_LE(state["time"].get<double>() - 3.0, 6.0) << "game seconds from Play to the first board";
}

// --- the tutorial ---

// Practice strokes on the second and third pages colour the top and bottom rows; then every
// page's words are followed as they stand.
TEST(FirstMinutesTest, PracticeMarksNeverTrapAPlayerWhoFollowsTheTutorialsWords) {
  GameSession game;
  ToTheTutorial(game);
  game.TapObject("HowToNextButton");
  // This test asks the painter only for cell centres and makes the strokes itself, so that the
  // marks are exactly those the tutorial's words ask for. Cells count from the bottom left: y = 0
  // is the bottom row and y = 4 the top one.
  BoardPainter board(game, game.Look());
  const auto tap = [&](int x, int y) {
    const Point at = board.CellCentre(x, y);
    game.Tap(at.x, at.y);
    game.Wait(0.1);
  };
  // A drag marks the cells between its two ends as well: from (2, 4) to (2, 2) it marks three.
  const auto drag = [&](int x1, int y1, int x2, int y2) {
    const Point from = board.CellCentre(x1, y1), to = board.CellCentre(x2, y2);
    game.Drag(from.x, from.y, to.x, to.y);
    game.Wait(0.1);
  };
  // The chosen pad stays in force for the strokes after it, PadO to colour and PadX to cross. That
  // is why a step that colours after a cross has to go back to PadO first.
  const auto tool = [&](const char* pad) {
    game.TapObject(pad);
    game.Wait(0.1);
  };
  drag(0, 4, 4, 4);  // "Try it anywhere now"
  drag(0, 0, 4, 0);
  Json state = game.Look();
  // One tap on Next led to page 1, and the two strokes turned it to 2 and then 3. The steps below
  // count on from page 3, so the test stops here if that is not so.
  ASSERT_EQ(HowToPage(state), 3) << "each practice stroke turned a page";
  // The progress string has one character for each cell, 25 on this 5 by 5 board, with '0' for an
  // empty one. The practice strokes must leave no trace in it.
  EXPECT_EQ(state["game"]["board"]["progress"], std::string(25, '0')) << "the guided steps start on a clear board";

  drag(0, 0, 1, 0);  // colour both ends and cross the middle with X
  drag(3, 0, 4, 0);
  tool("PadX");
  tap(2, 0);
  EXPECT_EQ(HowToPage(game.Look()), 4);
  tool("PadO");  // the second row the same way
  drag(0, 1, 1, 1);
  drag(3, 1, 4, 1);
  tool("PadX");
  tap(2, 1);
  EXPECT_EQ(HowToPage(game.Look()), 5);
  tool("PadO");  // the middle column's 3 at the top
  // The two rows before have already crossed (2, 0) and (2, 1), so colouring y = 4 to 2 fills the
  // column and the page turns without another cross.
  drag(2, 4, 2, 2);
  EXPECT_EQ(HowToPage(game.Look()), 6);
  // The rows left (0, 0) and (0, 1) coloured. This third cell completes the column's line, but y =
  // 3 and y = 4 are still empty, and the page waits for crosses on them.
  tap(0, 2);  // the left column: one more cell, then cross the rest
  state = game.Look();
  EXPECT_EQ(HowToPage(state), 6) << "its line is complete, but the words ask for crosses too";
  EXPECT_EQ(state["game"]["howTo"]["advice"], "howto_fix_add_cross");
  tool("PadX");
  drag(0, 3, 0, 4);
  EXPECT_EQ(HowToPage(game.Look()), 7);
  tool("PadO");  // the right column likewise
  tap(4, 2);
  tool("PadX");
  drag(4, 3, 4, 4);
  EXPECT_EQ(HowToPage(game.Look()), 8);
  tool("PadO");  // the two cells above the bottom ones and a cross on top, twice
  // The bottom two cells of column 1 are coloured since the row steps; two more make four, and the
  // cross at y = 4 fills the column. Column 3 is done the same way.
  drag(1, 2, 1, 3);
  tool("PadX");
  tap(1, 4);
  EXPECT_EQ(HowToPage(game.Look()), 9);
  tool("PadO");
  drag(3, 2, 3, 3);
  tool("PadX");
  tap(3, 4);
  game.Wait(0.2);
  state = game.Look();
  EXPECT_EQ(state["game"]["howTo"]["showing"], false);
  // The 25 cells are all marked now, 17 coloured and 8 crossed, so finishing the last tutorial
  // page has also solved the stage and the page change to Complete follows.
  game.Wait(kPageChange);
  EXPECT_EQ(Page(game.Look()), "Complete") << "the house is finished";
}

TEST(FirstMinutesTest, AMarkThatBlocksAStepIsNamedUntilItIsMended) {
  GameSession game;
  ToTheTutorial(game);
  for (int page = 0; page < 3; ++page) game.TapObject("HowToNextButton");
  BoardPainter board(game, game.Look());
  // The drag between these points colours x = 2, 3 and 4 of the bottom row. Only x = 2 is wrong
  // there: the finished row has its two ends coloured and a cross in the middle.
  const Point middle = board.CellCentre(2, 0), end = board.CellCentre(4, 0);
  game.Drag(middle.x, middle.y, end.x, end.y);  // the bottom row's middle coloured
  game.Wait(0.1);
  Json state = game.Look();
  EXPECT_EQ(state["game"]["howTo"]["advice"], "howto_fix_erase");
  // The advice must reach the page's own text and not just the state. The word looked for is
  // English, so this check needs a session in English.
  EXPECT_NE((*FindText(state, "HowToText_3"))["text"].get<std::string>().find("erase"), std::string::npos);
  game.Tap(middle.x, middle.y);  // a drag that starts on it erases it
  game.Wait(0.1);
  state = game.Look();
  EXPECT_EQ(state["game"]["howTo"]["advice"], "");
  // The page stays where it is, since mending the mark only takes away what blocked the step: the
  // row still lacks its left pair and the cross.
  EXPECT_EQ(HowToPage(state), 3);
}

TEST(FirstMinutesTest, TheTutorialCanBeLeftBySkipOrByTheBackKeyAfterOneQuestion) {
  GameSession game;
  ToTheTutorial(game);
  game.BackKey();
  game.Wait(kPopup);
  Json state = game.Look();
  // Comparing the whole object also fails if the state holds a field besides these two, so the
  // kind of question is pinned down along with its showing.
  EXPECT_EQ(state["game"]["confirm"], (Json{{"showing", true}, {"kind", "leave_tutorial"}}));
  game.TapObject("ConfirmNoButton");
  game.Wait(kPopup);
  state = game.Look();
  EXPECT_EQ(state["game"]["howTo"]["showing"], true) << "no: the tutorial goes on";
  EXPECT_EQ(state["game"]["confirm"]["showing"], false);

  game.TapObject("HowToSkipButton");
  // Skip asks no question, unlike the back key: the page changes to the main page and then the
  // stage list opens on it.
  game.Wait(kPageChange + kPopup);
  state = game.Look();
  EXPECT_EQ(state["game"]["howTo"]["showing"], false);
  EXPECT_EQ(Page(state), "Main");
  EXPECT_EQ(OpenPopups(state), std::vector<std::string>{"GameList"});
  // The tutorial turns AutoCheck off while it runs, so a 1 here shows that leaving halfway gives
  // the setting back just as finishing does.
  EXPECT_EQ(state["preferences"]["AutoCheck"], 1) << "settings given back";
  // The first stage with lives after it tells, once, what the tutorial left out.
  game.TapObject("Stage_1");
  game.Wait(kPopup + kPageChange);
  state = game.Look();
  EXPECT_EQ(Page(state), "Play");
  EXPECT_EQ(state["game"]["confirm"], (Json{{"showing", true}, {"kind", "play_tips"}}));
  EXPECT_EQ(FindButton(state, "ConfirmNoButton"), nullptr) << "a notice has one answer";
  game.TapObject("ConfirmYesButton");
  game.Wait(kPopup);
  EXPECT_EQ(game.Look()["game"]["confirm"]["showing"], false);

  // The next start goes to the main page; the house, chosen from the list, asks first.
  GameSession later;
  // The new session starts from the data the first one left, so what it shows has lasted beyond
  // the first run. This comes before any other step of the session.
  later.StartFrom(game.LastDataFolder());
  ToMainPage(later);
  EXPECT_EQ(Page(later.Look()), "Main");
  OpenStageList(later);
  later.TapObject("Stage_0");
  // Only a popup's time is waited for: the tap on the finished tutorial stage brings up a
  // question, and the page changes after the answer yes.
  later.Wait(kPopup);
  state = later.Look();
  EXPECT_EQ(state["game"]["confirm"]["kind"], "replay_tutorial");
  later.TapObject("ConfirmYesButton");
  later.Wait(2 * kPopup + kPageChange);
  state = later.Look();
  EXPECT_EQ(Page(state), "Play");
  EXPECT_EQ(state["game"]["howTo"]["showing"], true);
}

// --- restart ---

TEST(FirstMinutesTest, RestartAsksBeforeItClearsABoardWithWorkOnIt) {
  GameSession game;
  // With stage 0 done, the opening page leads to the main page; without it the run would begin
  // with the intro and the tutorial.
  game.SeedCompleted({0}, StageCount());
  ToMainPage(game);
  OpenStageList(game);
  game.TapObject("Stage_1");
  game.Wait(kPopup + kPageChange);
  BoardPainter board(game, game.Look());
  board.Row(0);
  game.TapObject("PauseButton");
  game.Wait(kPopup);
  game.TapObject("PauseResetButton");
  game.Wait(2 * kPopup);
  Json state = game.Look();
  EXPECT_EQ(state["game"]["confirm"], (Json{{"showing", true}, {"kind", "restart"}}));
  const std::string worked = state["game"]["board"]["progress"];
  // Without this check, an empty board would pass the comparison after the answer no, even if the
  // restart had cleared it.
  EXPECT_NE(worked.find('1'), std::string::npos) << "nothing cleared yet";
  game.TapObject("ConfirmNoButton");
  game.Wait(kPopup);
  state = game.Look();
  EXPECT_EQ(state["game"]["board"]["progress"], worked) << "no: the board is kept";
  // The answer no leads back to the board and not to the pause popup, so PauseButton has to be
  // tapped again for the second try.
  EXPECT_TRUE(OpenPopups(state).empty());

  game.TapObject("PauseButton");
  game.Wait(kPopup);
  game.TapObject("PauseResetButton");
  game.Wait(2 * kPopup);
  game.TapObject("ConfirmYesButton");
  game.Wait(kPopup + 0.6);
  state = game.Look();
  // The row of zeros takes its length from the earlier progress, so the check holds whatever the
  // size of the stage.
  EXPECT_EQ(state["game"]["board"]["progress"], std::string(worked.size(), '0')) << "yes: afresh";
}

// --- navigation ---

TEST(FirstMinutesTest, NextStageAndEnterGoFromTheClearPageThroughTheRevealToTheChaptersNextOpenStage) {
  GameSession game;
  // Stage 0 opens the way to the main page. Stage 2 is solved as well, so that after stage 1 the
  // next open stage is 3 and not simply the next number.
  game.SeedCompleted({0, 2}, StageCount());
  ToMainPage(game);
  OpenStageList(game);
  game.TapObject("Stage_1");
  game.Wait(kPopup + kPageChange);
  BoardPainter board(game, game.Look());
  board.Everything();
  game.Wait(kPageChange + 0.2);
  Json state = game.Look();
  ASSERT_EQ(Page(state), "Complete");
  ASSERT_NE(FindButton(state, "CompleteNextButton"), nullptr);
  // The Return key takes the place of a tap on CompleteNextButton, which the line before has shown
  // to be there.
  game.Add("key Return");
  // The sum is 5.2 s, in the order of the steps: the change to the main page, the list opening,
  // 2.2 s of reveal, the list closing, and the change to the play page.
  game.Wait(kPageChange + kPopup + 2.2 + kPopup + kPageChange);
  state = game.Look();
  EXPECT_EQ(Page(state), "Play");
  EXPECT_EQ(state["game"]["board"]["key"], "3") << "the next stage still open, past the solved one";
  EXPECT_EQ(state["game"]["stageList"]["animating"], false);
}

TEST(FirstMinutesTest, TheLastPanelOfABigStageShowsItsWholePicture) {
  const std::vector<int> keys = ChapterStageKeys(0);
  // Takes the first four of the chapter's last eight keys; the end of the range is left out. With
  // 20 keys these would be the entries 12 to 15. The chapter needs at least eight keys for this.
  const std::vector<int> panels(keys.end() - 8, keys.end() - 4);  // the first big stage's four panels
  // The session starts straight on the fourth panel. The other three are seeded as solved below,
  // so solving this one completes the big stage.
  GameSession game("en", {"--stage", std::to_string(panels.back())});
  game.SeedCompleted({0, panels[0], panels[1], panels[2]}, StageCount());
  game.Wait(3.5);
  BoardPainter board(game, game.Look());
  board.Everything();
  game.Wait(kPageChange + 0.2);
  const Json state = game.Look();
  ASSERT_EQ(Page(state), "Complete");
  EXPECT_EQ((*FindText(state, "CompleteNameText"))["text"], "Grapes") << "the big stage, not its panel";
}

TEST(FirstMinutesTest, ContinueOnTheMainPageResumesTheStagePlayedLast) {
  GameSession game;
  game.SeedCompleted({0}, StageCount());
  ToMainPage(game);
  // Stage 0 is solved but no stage has been opened in this data, so finished work alone must not
  // bring up the button.
  EXPECT_EQ(FindButton(game.Look(), "MainContinueButton"), nullptr) << "nothing to continue yet";
  OpenStageList(game);
  game.TapObject("Stage_2");
  game.Wait(kPopup + kPageChange);
  BoardPainter board(game, game.Look());
  board.Row(0);
  game.TapObject("PauseButton");
  game.Wait(kPopup);
  game.TapObject("PauseListButton");
  game.Wait(kPopup + kPageChange);
  // Leaving through the pause popup ends with the stage list open over the main page, so the list
  // is closed before the main page's button is looked for.
  game.TapObject("GameListCloseButton");
  game.Wait(kPopup);
  EXPECT_NE(FindButton(game.Look(), "MainContinueButton"), nullptr);

  GameSession later;
  later.StartFrom(game.LastDataFolder());
  ToMainPage(later);
  Json state = later.Look();
  ASSERT_NE(FindButton(state, "MainContinueButton"), nullptr);
  // Counts solved stages only: stage 0 makes the 1, while stage 2, begun but not solved, adds
  // nothing.
  EXPECT_EQ((*FindText(state, "MainChapterProgress"))["text"], "1/" + std::to_string(ChapterStageKeys(0).size()));
  later.TapObject("MainContinueButton");
  later.Wait(2 * kPopup + kPageChange);
  state = later.Look();
  EXPECT_EQ(Page(state), "Play");
  EXPECT_EQ(state["game"]["board"]["key"], "2");
  EXPECT_NE(state["game"]["board"]["progress"].get<std::string>().find('1'), std::string::npos) << "its board kept";
}

TEST(FirstMinutesTest, TheBackKeyOnAGalleryChapterGoesBackToTheListOfChapters) {
  GameSession game;
  game.SeedCompleted({0}, StageCount());
  ToMainPage(game);
  game.TapObject("MainListButton");
  game.Wait(kPopup);
  game.TapObject("ClearListItem_0");
  game.Wait(0.2);
  game.BackKey();
  game.Wait(0.2);
  Json state = game.Look();
  // The first back key steps from the chapter to the list inside the same popup, which stays open;
  // the second one, below, closes the popup.
  EXPECT_EQ(OpenPopups(state), std::vector<std::string>{"ClearList"});
  EXPECT_EQ(state["game"]["gallery"]["page"], "list");
  game.BackKey();
  game.Wait(kPopup);
  EXPECT_TRUE(OpenPopups(game.Look()).empty());
}

// --- back while a choice is under way ---

TEST(FirstMinutesTest, TheBackKeyWhileAChosenStageOpensNeverLeadsToTheExitPage) {
  GameSession game;
  game.SeedCompleted({0}, StageCount());
  ToMainPage(game);
  OpenStageList(game);
  game.TapObject("Stage_1");
  // On the main page the back key leads to the exit page. Here it comes 0.1 s after the choice,
  // well inside the 0.4 s a popup takes to close, and must not undo the choice or act on the page
  // underneath.
  game.Wait(0.1);
  game.BackKey();
  game.Wait(kPopup + kPageChange);
  const Json state = game.Look();
  EXPECT_EQ(Page(state), "Play") << "the stage chosen opens";
  EXPECT_EQ(state["game"]["board"]["key"], "1");
}

TEST(FirstMinutesTest, TheBackKeyWhileTheGalleryMovesToAChapterStaysOnTheMainPage) {
  GameSession game;
  game.SeedCompleted(ChapterStageKeys(0), StageCount());
  // The active chapter is set to 1 so that moving to chapter 0 from the gallery is a real change,
  // which the last check can tell from a move that never happened.
  game.SeedPreference("ActiveChapterIndex", 1);
  ToMainPage(game);
  game.TapObject("MainListButton");
  game.Wait(kPopup);
  game.TapObject("ClearListItem_0");
  game.Wait(0.2);
  game.TapObject("ClearListMoveButton");
  // The back key has to fall while the move is under way; after a longer wait it would be an
  // ordinary back key on the main page and lead to the exit page.
  game.Wait(0.1);
  game.BackKey();
  game.Wait(kPopup + 0.6);
  const Json state = game.Look();
  EXPECT_EQ(Page(state), "Main");
  EXPECT_EQ(state["game"]["activeChapter"], 0) << "the move went through";
}

}  // namespace
}  // namespace flow_e2e
