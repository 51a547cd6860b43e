// Random and daily puzzles end to end: chosen on the main page, played, left half done
// and taken up again, solved; what the record and the main page keep of them.
#include <gtest/gtest.h>

#include "tests/launcher/flow/board_painter.h"
#include "tests/launcher/flow/game_session.h"

namespace flow_e2e {
namespace {

// Seconds to let a page change finish before the next command; a tap that closes a popup and then
// changes page waits for both, 0.4 + 1.1 = 1.5 s.
constexpr double kPageChange = 1.1;
constexpr double kPopup = 0.4;

std::string Page(const Json& state) { return state["game"]["activePage"].get<std::string>(); }
std::string BoardKey(const Json& state) { return state["game"]["board"]["key"].get<std::string>(); }

// Only writes the start folder and queues commands, so nothing runs until the first Look. The
// completion flags belong in the start folder before that, because every run begins from it.
void ToMainPage(GameSession& game) {
  game.SeedCompleted({0}, StageCount());
  game.Wait(3);
  game.TapObject("OpenPlayButton");
  game.Wait(kPageChange);
}

TEST(MadePuzzlesTest, ARandomPuzzleOfTheChosenSizeIsKeptHalfDoneAndNextDealsAnother) {
  GameSession game;
  ToMainPage(game);
  game.TapObject("EndlessButton");
  game.Wait(kPopup);
  game.TapObject("EndlessSize_5");
  game.TapObject("EndlessDifficulty_medium");
  // Plays everything queued so far from the start; commands added afterwards extend the same
  // script, so the next Look repeats these taps and reaches the same puzzle.
  Json state = game.Look();
  EXPECT_EQ(state["game"]["endless"]["showing"], true);
  EXPECT_EQ(state["preferences"]["EndlessSide"], 5);
  EXPECT_EQ(state["preferences"]["EndlessDifficulty"], 1);
  game.TapObject("EndlessPlayButton");
  game.Wait(kPopup + kPageChange);
  state = game.Look();
  ASSERT_EQ(Page(state), "Play");
  const std::string key = BoardKey(state);
  // rfind with position 0 can match only at the very start, which makes this a "begins with"
  // check; the rest of the key differs from puzzle to puzzle.
  EXPECT_EQ(key.rfind("random:5x5:medium:", 0), 0U) << key;
  EXPECT_EQ(state["game"]["board"]["width"], 5);

  // Half done, then left through the pause popup: the main page offers to go on with it.
  BoardPainter board(game, state);
  board.Row(0);
  game.TapObject("PauseButton");
  game.Wait(kPopup);
  game.TapObject("PauseListButton");
  game.Wait(kPopup + kPageChange);
  state = game.Look();
  EXPECT_EQ(Page(state), "Main");
  EXPECT_TRUE(state["game"]["openPopups"].empty()) << "a random puzzle is in no list";
  EXPECT_TRUE(state["game"]["savedProgress"].contains(key));
  const std::string halfDone = state["game"]["savedProgress"][key]["strProgress"];

  // A second session starting from the folder the last Look left, so the half-done board has to
  // come back from disk and not from a replay of the first script.
  GameSession later;
  later.StartFrom(game.LastDataFolder());
  later.Wait(3);
  later.TapObject("OpenPlayButton");
  later.Wait(kPageChange);
  later.TapObject("MainContinueButton");
  later.Wait(kPageChange);
  state = later.Look();
  ASSERT_EQ(Page(state), "Play");
  EXPECT_EQ(BoardKey(state), key);
  // The progress text saved on leaving must equal what the resumed board reports, so no mark was
  // lost or added on the way.
  EXPECT_EQ(state["game"]["board"]["progress"], halfDone);

  BoardPainter rest(later, state);
  rest.Everything();
  later.Wait(4);
  state = later.Look();
  ASSERT_EQ(Page(state), "Complete");
  EXPECT_FALSE(state["game"]["savedProgress"].contains(key)) << "a solved board is not kept";
  // The pointer refers to an entry inside `state`, so it is read before `state` is assigned again
  // below.
  const Json* back = FindButton(state, "CompleteListButton");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ((*back)["text"], "Main page") << "a random puzzle is in no list";
  later.TapObject("CompleteNextButton");
  later.Wait(kPageChange);
  state = later.Look();
  ASSERT_EQ(Page(state), "Play");
  const std::string next = BoardKey(state);
  EXPECT_EQ(next.rfind("random:5x5:medium:", 0), 0U) << next;
  // Size and difficulty carry over to the next puzzle, but the key must differ, or the same board
  // was dealt again.
  EXPECT_NE(next, key);
}

TEST(MadePuzzlesTest, TheDailyPuzzleSolvedStartsTheStreak) {
  GameSession game;
  ToMainPage(game);
  Json state = game.Look();
  // Today's key is taken from the game's own dump, so the test does not depend on the date it
  // runs.
  const std::string today = state["game"]["daily"]["key"];
  EXPECT_EQ(state["game"]["daily"]["streak"], 0);
  EXPECT_EQ(FindButton(state, "DailyStreakBadge"), nullptr);
  game.TapObject("DailyButton");
  game.Wait(kPageChange);
  state = game.Look();
  ASSERT_EQ(Page(state), "Play");
  EXPECT_EQ(BoardKey(state), today);
  BoardPainter board(game, state);
  board.Everything();
  game.Wait(4);
  game.TapObject("CompleteListButton");
  game.Wait(kPageChange);
  state = game.Look();
  EXPECT_EQ(Page(state), "Main");
  EXPECT_EQ(state["game"]["daily"]["streak"], 1);
  EXPECT_EQ(state["game"]["daily"]["solvedToday"], true);
  // The badge was absent at a streak of 0; now its text must exist and read 1.
  const Json* badge = FindText(state, "DailyStreakText");
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ((*badge)["text"], "1");

}

}  // namespace
}  // namespace flow_e2e
