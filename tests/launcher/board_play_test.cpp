// Stages played end to end by the gridlo program with `--stage`: a script taps and drags
// the real board, and the state dump tells what came of it. The solution comes from the
// built resources, read with the game's own loader.
#include <algorithm>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/launcher/built_stages.h"
#include "tests/launcher/run_gridlo.h"

namespace gridlo::testing {
namespace {

using eng::testing::TempFolder;
using Json = nlohmann::json;

struct LineRun {
  int start = 0;
  int length = 0;
};

// A stage of the built game and its solution, [y][x] with y = 0 the bottom row.
struct Solved {
  std::string key;
  int width = 0;
  int height = 0;
  std::vector<std::vector<bool>> cells;

  bool At(int x, int y) const { return cells[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]; }
  std::vector<LineRun> Runs(int y) const {
    std::vector<LineRun> runs;
    for (int x = 0; x < width; ++x) {
      if (!At(x, y)) continue;
      if (runs.empty() || runs.back().start + runs.back().length != x) runs.push_back({x, 0});
      ++runs.back().length;
    }
    return runs;
  }
  int EmptyCells() const {
    int n = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) n += At(x, y) ? 0 : 1;
    return n;
  }
};

// The first 5 x 5 stage after the how-to stage with at least four empty cells.
Solved FirstSmallStage() {
  for (const BuiltStage& stage : LoadBuiltStages()) {
    if (stage.key == "0" || stage.width != 5 || stage.height != 5) continue;
    Solved solved{stage.key, 5, 5, stage.cells};
    if (solved.EmptyCells() >= 4) return solved;
  }
  ADD_FAILURE() << "no 5 x 5 stage in the resources";
  return {};
}

// Writes script lines that touch the board's cells, given where the cells are now.
class BoardScript {
 public:
  BoardScript(const Json& rect, int width, int height)
      : x_(rect["x"]), y_(rect["y"]), cw_(rect["width"].get<float>() / static_cast<float>(width)),
        ch_(rect["height"].get<float>() / static_cast<float>(height)), height_(height) {}

  std::string Point(int x, int y) const {
    std::ostringstream out;
    out << std::lround(x_ + cw_ * (static_cast<float>(x) + 0.5f)) << ' '
        << std::lround(y_ + ch_ * (static_cast<float>(height_ - 1 - y) + 0.5f));
    return out.str();
  }
  std::string Tap(int x, int y) const { return "tap " + Point(x, y) + "\nwait 0.1\n"; }
  std::string Stroke(int y, LineRun run) const {
    if (run.length == 1) return Tap(run.start, y);
    return "drag " + Point(run.start, y) + " " + Point(run.start + run.length - 1, y) + " 0.3\nwait 0.1\n";
  }

 private:
  float x_, y_, cw_, ch_;
  int height_;
};

constexpr const char* kStart = "wait 3\n";

class BoardPlayTest : public ::testing::Test {
 protected:
  void SetUp() override { stage = FirstSmallStage(); }

  GameRun Play(const TempFolder& work, const std::string& script, std::vector<std::string> extra = {}) {
    extra.insert(extra.end(), {"--stage", stage.key});
    return RunGridlo(work, script, extra);
  }
  // Where the cells are on screen after `script` (the layout is the same in every run).
  Json BoardRectAfter(const std::string& script, const std::string& prefs = "") {
    TempFolder probe;
    if (!prefs.empty()) probe.Write("data/preferences.json", prefs);
    const GameRun run = Play(probe, script + "state state.json\nquit\n");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    return run.state["game"]["board"]["rect"];
  }
  Json Board(const GameRun& run) { return run.state["game"]["board"]; }
  // A solution cell near the board's middle, left for the last stroke.
  std::pair<int, int> MiddleCell() const {
    for (int d = 0; d < 3; ++d)
      for (int y = 2 - d; y <= 2 + d; ++y)
        for (int x = 2 - d; x <= 2 + d; ++x)
          if (stage.At(x, y)) return {x, y};
    return {0, 0};
  }

  Solved stage;
};

TEST_F(BoardPlayTest, AStagePlayedInManualModeToTheCompletePage) {
  const std::string prefs = R"({"AutoCheck": 0})";
  const BoardScript at(BoardRectAfter(kStart, prefs), 5, 5);
  const auto [lastX, lastY] = MiddleCell();

  std::string script = kStart;
  // The cross tool on every empty cell of the top row, then back to colour.
  script += "tapobj PadX\n";
  for (int x = 0; x < 5; ++x)
    if (!stage.At(x, 4)) script += at.Tap(x, 4);
  script += "tapobj PadO\n";
  // Every run but the last cell's, row by row.
  bool first = true;
  for (int y = 0; y < 5; ++y) {
    for (LineRun run : stage.Runs(y)) {
      if (y == lastY && run.start <= lastX && lastX < run.start + run.length) {
        // Split around the last cell.
        if (lastX > run.start) script += at.Stroke(y, {run.start, lastX - run.start});
        if (lastX + 1 < run.start + run.length) script += at.Stroke(y, {lastX + 1, run.start + run.length - lastX - 1});
        continue;
      }
      script += at.Stroke(y, run);
      if (first) {  // undo and redo the first stroke
        script += "tapobj UndoButton\nwait 0.1\nstate undone.json\ntapobj RedoButton\nwait 0.1\n";
        first = false;
      }
    }
  }
  // A pinch and a pan, then the last cell where the board now shows it.
  script += "down 0 200 400\ndown 1 300 500\nwait 0.05\nmove 1 330 530\nwait 0.05\nmove 1 350 550\nwait 0.05\n"
            "up 1 350 550\nwait 0.05\nmove 0 190 390\nwait 0.05\nup 0 190 390\nwait 0.1\nstate zoomed.json\n";
  TempFolder probeZoom;
  probeZoom.Write("data/preferences.json", prefs);
  const GameRun zoomed = Play(probeZoom, script + "quit\n");
  ASSERT_EQ(zoomed.exitCode, 0) << zoomed.errors;
  const Json zoomedBoard = nlohmann::json::parse(probeZoom.Read("zoomed.json"))["game"]["board"];
  EXPECT_GT(zoomedBoard["zoom"].get<float>(), 1.0f);
  EXPECT_EQ(zoomedBoard["inputState"], "None");
  EXPECT_FALSE(zoomedBoard["complete"].get<bool>());
  const BoardScript zoomedAt(zoomedBoard["rect"], 5, 5);
  script += zoomedAt.Tap(lastX, lastY) + "wait 1.5\nstate state.json\nquit\n";

  TempFolder work;
  work.Write("data/preferences.json", prefs);
  const GameRun run = Play(work, script, {"--cloud-dir", (work / "cloud").string()});
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const Json undone = nlohmann::json::parse(work.Read("undone.json"))["game"]["board"];
  // One step per cross tap and per stroke; the first stroke is the one undone.
  int crossTaps = 0;
  for (int x = 0; x < 5; ++x) crossTaps += stage.At(x, 4) ? 0 : 1;
  EXPECT_EQ(undone["undo"], crossTaps);
  EXPECT_EQ(undone["redo"], 1);
  EXPECT_EQ(undone["autoCheck"], false);

  EXPECT_EQ(run.state["game"]["activePage"], "Complete");
  EXPECT_TRUE(Board(run)["complete"].get<bool>());
  EXPECT_FALSE(Board(run)["isPlaying"].get<bool>());
  EXPECT_FALSE(run.state["game"]["savedProgress"].contains(stage.key));
  EXPECT_TRUE(std::filesystem::exists(work / "cloud/save_data.sav")) << "the cloud copy was not written";
  EXPECT_NE(run.state["preferences"]["CompleteData"], nullptr);
}

// A finger on the board draws a frame when the stroke reaches a new cell, never for moves
// within one: the highlight, the clue marks and the length label all keep to cells.
TEST_F(BoardPlayTest, ADragDrawsFramesOnlyWhenItReachesANewCell) {
  const std::string prefs = R"({"AutoCheck": 0})";
  const Json rect = BoardRectAfter(kStart, prefs);
  const float cell = rect["width"].get<float>() / 5.0f;
  const float left = rect["x"].get<float>();
  const float middle = rect["y"].get<float>() + cell * 2.5f;
  auto move = [&](float cells) {
    std::ostringstream line;
    line << "move 0 " << std::lround(left + cell * cells) << ' ' << std::lround(middle) << "\nframes 1\n";
    return line.str();
  };
  std::string script = kStart;
  script += "down 0 " + std::to_string(std::lround(left + cell * 0.5f)) + " " + std::to_string(std::lround(middle)) +
            "\nframes 10\nstate down.json\n";
  for (float within : {0.3f, 0.4f, 0.6f, 0.7f, 0.5f}) script += move(within);
  script += "state within.json\n";
  for (int quarter = 3; quarter <= 18; ++quarter) script += move(0.5f + 0.25f * static_cast<float>(quarter));
  script += "state across.json\nup 0 " + std::to_string(std::lround(left + cell * 4.5f)) + " " +
            std::to_string(std::lround(middle)) + "\nframes 5\nquit\n";
  TempFolder work;
  work.Write("data/preferences.json", prefs);
  const GameRun run = Play(work, script);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  auto drawn = [&](const std::string& file) {
    return nlohmann::json::parse(work.Read(file))["frames"]["drawn"].get<int>();
  };
  EXPECT_EQ(drawn("within.json"), drawn("down.json")) << "moves inside one cell drew frames";
  const int acrossFrames = drawn("across.json") - drawn("within.json");
  EXPECT_GE(acrossFrames, 1);
  EXPECT_LE(acrossFrames, 4) << "16 moves over four new cells drew " << acrossFrames << " frames";
}

TEST_F(BoardPlayTest, UnderAutoCheckAWrongTapCostsALifeAndAHintFillsCells) {
  const BoardScript at(BoardRectAfter(kStart), 5, 5);
  int wrongX = 0, wrongY = 0;
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x)
      if (!stage.At(x, y)) wrongX = x, wrongY = y;
  std::string script = kStart + at.Tap(wrongX, wrongY) + "tapobj HintButton\nwait 0.1\nstate hinted.json\n";
  for (int y = 0; y < 5; ++y)
    for (LineRun run : stage.Runs(y)) script += at.Stroke(y, run);
  script += "wait 1.5\nstate state.json\nquit\n";

  TempFolder work;
  const GameRun run = Play(work, script);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const Json hinted = nlohmann::json::parse(work.Read("hinted.json"))["game"]["board"];
  EXPECT_EQ(hinted["lives"], 2);
  EXPECT_EQ(hinted["hints"], 2);
  const std::string progress = hinted["progress"];
  EXPECT_EQ(progress[static_cast<std::size_t>(wrongX + 5 * wrongY)], '3');
  EXPECT_GE(std::count(progress.begin(), progress.end(), '1'), 2);
  EXPECT_EQ(run.state["game"]["activePage"], "Complete");
}

TEST_F(BoardPlayTest, AStagePlayedUntilTheLastLifeFailsIt) {
  const BoardScript at(BoardRectAfter(kStart), 5, 5);
  int solvedX = 0, solvedY = 0;
  std::vector<std::pair<int, int>> wrong;
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x) {
      if (stage.At(x, y)) solvedX = x, solvedY = y;
      else wrong.emplace_back(x, y);
    }
  // One good tap; then a pause in the middle of a stroke, which must drop the stroke.
  std::string script = kStart + at.Tap(solvedX, solvedY) + "state before.json\n" + "down 0 " +
                       at.Point(wrong[0].first, wrong[0].second) + "\nwait 0.1\nmove 0 " +
                       at.Point(wrong[1].first, wrong[1].second) + "\nwait 0.1\npause\nwait 0.1\nstate paused.json\n" +
                       "resume\nwait 0.1\nup 0 " + at.Point(wrong[1].first, wrong[1].second) + "\nwait 0.1\n";
  for (int i = 0; i < 3; ++i) script += at.Tap(wrong[static_cast<std::size_t>(i)].first, wrong[static_cast<std::size_t>(i)].second);
  script += "wait 1.5\npause\nwait 0.1\nstate state.json\nquit\n";

  TempFolder work;
  const GameRun run = Play(work, script);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const Json before = nlohmann::json::parse(work.Read("before.json"))["game"]["board"];
  const Json paused = nlohmann::json::parse(work.Read("paused.json"))["game"];
  EXPECT_EQ(paused["board"]["inputState"], "None");
  EXPECT_EQ(paused["board"]["progress"], before["progress"]);
  EXPECT_EQ(paused["savedProgress"][stage.key]["strProgress"], before["progress"]);

  const Json board = Board(run);
  EXPECT_TRUE(board["failed"].get<bool>());
  EXPECT_EQ(board["lives"], 0);
  EXPECT_TRUE(board["progress"].is_null());
  EXPECT_EQ(run.state["game"]["openPopups"], Json::array({"Fail"}));
  // The record of the earlier pause stays as it was; a failed board is never saved.
  EXPECT_EQ(run.state["game"]["savedProgress"][stage.key]["strProgress"], before["progress"]);
}

// A stroke and an end before any pause: a script's quit, SIGTERM and SIGINT each save the
// board as a pause would, and the next start finds it.
TEST_F(BoardPlayTest, ARunEndedWithoutAPauseKeepsTheLastStroke) {
  const BoardScript at(BoardRectAfter(kStart), 5, 5);
  const auto [x, y] = MiddleCell();
  const std::string stroke = std::string(kStart) + at.Tap(x, y) + "state stroked.json\n";
  const std::string reopen = std::string(kStart) + "state state.json\nquit\n";
  for (const int signal : {0, SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    TempFolder work;
    const GameRun ended = signal == 0 ? Play(work, stroke + "quit\n")
                                      : RunGridloAndSignal(work, stroke + "wait 600\n", {"--stage", stage.key},
                                                           "stroked.json", signal);
    ASSERT_EQ(ended.exitCode, 0) << ended.errors;
    const Json stroked = nlohmann::json::parse(work.Read("stroked.json"))["game"]["board"];
    const GameRun next = Play(work, reopen);
    ASSERT_EQ(next.exitCode, 0) << next.errors;
    EXPECT_EQ(next.state["game"]["savedProgress"][stage.key]["strProgress"], stroked["progress"]);
    EXPECT_EQ(Board(next)["progress"], stroked["progress"]);
  }
}

TEST_F(BoardPlayTest, AnUnknownStageKeyEndsTheRunWithAClearMessage) {
  TempFolder work;
  const GameRun run = RunGridlo(work, "wait 3\nstate state.json\nquit\n", {"--stage", "9999"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.errors.find("--stage 9999: no stage has that key"), std::string::npos) << run.errors;
}

TEST_F(BoardPlayTest, MadePuzzleKeysOpenTheirBoardAndBadOnesEndTheRunWithTheForm) {
  struct Case {
    const char* key;
    int exitCode;
    const char* message;  // part of the error line, or the board's width
  };
  const Case cases[] = {
      {"random:12x7:hard:99", 0, "12"},
      {"daily:2027-01-04", 0, "10"},
      {"random:3x3:easy:1", 2, "random:<W>x<H>:<easy|medium|hard>:<seed>"},
      {"random:10x10:easy:01", 2, "random:<W>x<H>:<easy|medium|hard>:<seed>"},
      {"daily:2027-02-30", 2, "daily:<yyyy-mm-dd>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    TempFolder work;
    const GameRun run = RunGridlo(work, "wait 3\nstate state.json\nquit\n", {"--stage", c.key});
    EXPECT_EQ(run.exitCode, c.exitCode) << run.errors;
    if (c.exitCode != 0) {
      EXPECT_NE(run.errors.find(std::string("--stage ") + c.key), std::string::npos) << run.errors;
      EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
      continue;
    }
    EXPECT_EQ(run.state["game"]["activePage"], "Play");
    EXPECT_EQ(run.state["game"]["board"]["key"], c.key);
    EXPECT_EQ(std::to_string(run.state["game"]["board"]["width"].get<int>()), c.message);
  }
}

}  // namespace
}  // namespace gridlo::testing
