// The desktop and one-hand controls played end to end on a 5 x 5 stage: the pad, the
// keyboard and the mouse reach the same board as fingers do, and the settings panel's
// changes reach a running board when it closes and stay after a restart.
#include <gtest/gtest.h>

#include <string>

#include "tests/launcher/run_gridlo.h"

namespace gridlo::testing {
namespace {

using eng::testing::TempFolder;
using nlohmann::json;

// Stage 1 at 540 x 960: the cells' rectangle starts at (123, 230) and a cell is 80.6
// pixels, so cell (x, y) (y up from the bottom row) is centred at
// (163 + 80.6 x, 593 - 80.6 y). The checks below hold the layout to these numbers.
const char* kCellTopLeftThree = "163 271 325 271";  // cells (0, 4) to (2, 4)
const char* kCellBottomRight = "486 593";           // cell (4, 0)
const char* kPadO = "352 842";

// Manual play, so every move is taken as it is (no refused colourings).
const std::string kManualStage =
    "wait 3\ntapobj SettingButton\nwait 0.5\ntapobj Toggle_AutoCheck\ntapobj SettingCloseButton\nwait 0.6\n";
// Cells (0..2, 4) coloured, cell (4, 0) crossed.
const std::string kExpectedProgress = "0000200000000000000011100";

json Button(const json& state, const std::string& name) {
  for (const auto& b : state["buttons"])
    if (b["name"] == name) return b;
  return nullptr;
}

json PlayStage(const std::string& moves) {
  TempFolder work;
  const GameRun run = RunGridlo(work, kManualStage + moves + "wait 0.3\nstate state.json\nquit\n", {"--stage", "1"});
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  return run.state;
}

TEST(ControlsTest, PadKeyboardAndMouseEndOnTheBoardTheSameMovesMakeByTouch) {
  const std::string touch = std::string("drag ") + kCellTopLeftThree + " 0.3\nwait 0.1\ntapobj PadX\nwait 0.1\ntap " +
                            kCellBottomRight + "\n";
  const std::string pad = std::string("tapobj PadRight\nwait 0.1\ndown 1 ") + kPadO +
                          "\nwait 0.1\ntapobj PadRight\nwait 0.1\ntapobj PadRight\nwait 0.1\nup 1 " + kPadO +
                          "\nwait 0.1\n" + "tapobj PadRight\nwait 0.1\ntapobj PadRight\nwait 0.1\n" +
                          "tapobj PadDown\nwait 0.1\ntapobj PadDown\nwait 0.1\ntapobj PadDown\nwait 0.1\n" +
                          "tapobj PadDown\nwait 0.1\ntapobj PadX\n";
  const std::string keyboard =
      "key Right\nwait 0.1\nkeydown Z\nwait 0.1\nkey Right\nwait 0.1\nkey Right\nwait 0.1\nkeyup Z\nwait 0.1\n"
      "key Right\nwait 0.1\nkey Right\nwait 0.1\nkey Down\nwait 0.1\nkey Down\nwait 0.1\nkey Down\nwait 0.1\n"
      "key Down\nwait 0.1\nkey X\n";
  const std::string mouse = std::string("drag ") + kCellTopLeftThree + " 0.3\nwait 0.1\nrdrag " + kCellBottomRight +
                            " " + kCellBottomRight + " 0.1\nwait 0.1\nwheel 300 400 2\n";

  const json byTouch = PlayStage(touch);
  ASSERT_TRUE(byTouch.is_object());
  const json& board = byTouch["game"]["board"];
  ASSERT_EQ(board["key"], "1");
  EXPECT_NEAR(board["rect"]["x"].get<double>(), 123, 1) << "the layout these positions assume";
  EXPECT_NEAR(board["rect"]["width"].get<double>(), 403.2, 1);
  EXPECT_NEAR(Button(byTouch, "PadO")["rect"]["x"].get<double>(), 352 - 42, 1);
  EXPECT_EQ(board["autoCheck"], false);
  EXPECT_EQ(board["progress"], kExpectedProgress);

  for (const auto& [name, moves] : {std::pair{"pad", pad}, {"keyboard", keyboard}, {"mouse", mouse}}) {
    SCOPED_TRACE(name);
    const json state = PlayStage(moves);
    ASSERT_TRUE(state.is_object());
    EXPECT_EQ(state["game"]["board"]["progress"], kExpectedProgress);
    EXPECT_EQ(state["game"]["board"]["lives"], board["lives"]);
    if (std::string(name) == "mouse") {
      EXPECT_EQ(state["game"]["board"]["tool"], "color") << "the right drag's tool was for that stroke only";
      EXPECT_GT(state["game"]["board"]["zoom"].get<double>(), 1.2) << "the wheel zoomed in";
    }
    if (std::string(name) != "mouse") {
      EXPECT_EQ(state["game"]["board"]["inputState"], "Pad");
    }
  }
}

// The one-shot keys press the buttons a finger would: undo and redo where undo is shown,
// the hint button.
TEST(ControlsTest, UndoRedoAndHintKeysPressTheirButtons) {
  TempFolder work;
  const std::string script = kManualStage + "tap " + kCellBottomRight +
                             "\nwait 0.2\nkey Ctrl+Z\nwait 0.2\nstate undone.json\nkey Ctrl+Y\nwait 0.2\n"
                             "state redone.json\nkey Ctrl+Z\nwait 0.1\nkey Ctrl+Shift+Z\nwait 0.1\nkey H\nwait 0.5\n"
                             "state state.json\nquit\n";
  const GameRun run = RunGridlo(work, script, {"--stage", "1"});
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const json undone = json::parse(work.Read("undone.json"))["game"]["board"];
  const json redone = json::parse(work.Read("redone.json"))["game"]["board"];
  const json& last = run.state["game"]["board"];
  EXPECT_EQ(undone["progress"], std::string(25, '0'));
  EXPECT_EQ(undone["redo"], 1);
  EXPECT_EQ(redone["progress"], "2222100000000000000000000") << "cell (4, 0) and the crosses that finished its row";
  EXPECT_EQ(redone["undo"], 1);
  EXPECT_EQ(last["hints"], 2) << "H used a hint";
}

json Toggle(const json& state, const std::string& name) {
  for (const auto& t : state["game"]["settings"]["toggles"])
    if (t["name"] == name) return t;
  return nullptr;
}

// Changes made in the panel during play wait until it closes; then the running board takes
// them. Every toggle keeps its value over a restart.
TEST(ControlsTest, ThePanelChangesTheRunningBoardOnCloseAndEveryToggleSurvivesARestart) {
  TempFolder work;
  const std::string script =
      "wait 3\nwheel 300 400 4\nwait 0.3\nstate zoomed.json\n"
      "tapobj SettingButton\nwait 0.6\n"
      "tapobj Toggle_AutoCheck\ntapobj Toggle_MapColorIndex_2\ntapobj Toggle_UseZoom\n"
      "tapobj Toggle_UseOneHandMode\ntapobj Toggle_UseBGM_1\ntapobj Toggle_UseBGM_3\ntapobj Toggle_UseSound\n"
      "tapobj Toggle_AutoFill\nstate open.json\n"
      "tapobj SettingCloseButton\nwait 0.8\nstate state.json\nquit\n";
  const GameRun run = RunGridlo(work, script, {"--stage", "1"});
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const json zoomed = json::parse(work.Read("zoomed.json"));
  const json open = json::parse(work.Read("open.json"));
  const json& closed = run.state;
  EXPECT_GT(zoomed["game"]["board"]["zoom"].get<double>(), 1.5);

  EXPECT_EQ(open["game"]["settings"]["open"], true);
  EXPECT_EQ(open["game"]["board"]["autoCheck"], false) << "the preference is stored at once";
  EXPECT_TRUE(Button(open, "UndoButton").is_null()) << "but the board still plays with auto-check: no undo";
  for (const char* pending : {"AutoCheck", "MapColor", "Zoom", "OneHandeMode"})
    EXPECT_EQ(open["game"]["settings"]["pending"][pending], true) << pending;
  EXPECT_GT(open["game"]["board"]["zoom"].get<double>(), 1.5);

  EXPECT_EQ(closed["game"]["settings"]["open"], false);
  EXPECT_EQ(closed["game"]["board"]["autoCheck"], false);
  EXPECT_NEAR(closed["game"]["board"]["zoom"].get<double>(), 1.0, 1e-3) << "zoom off: back to the smallest";
  for (const char* pending : {"AutoCheck", "MapColor", "Zoom", "OneHandeMode"})
    EXPECT_EQ(closed["game"]["settings"]["pending"][pending], false) << pending;
  EXPECT_GT(Button(closed, "PadCenter")["rect"]["width"].get<double>(), 60) << "the one-hand layout, centre shown";
  EXPECT_GT(Button(closed, "UndoButton")["rect"]["width"].get<double>(), 0) << "manual play shows undo";

  const GameRun restarted = RunGridlo(work, "wait 3\nstate state.json\nquit\n");
  ASSERT_EQ(restarted.exitCode, 0) << restarted.errors;
  const std::pair<const char*, int> expected[] = {
      {"Toggle_UseBGM_1", 0}, {"Toggle_UseBGM_2", 1},        {"Toggle_UseBGM_3", 0},
      {"Toggle_UseSound", 0}, {"Toggle_UseMapColor", 0},      {"Toggle_MapColorIndex_2", 2},
      {"Toggle_AutoCheck", 0}, {"Toggle_AutoFill", 0},        {"Toggle_UseZoom", 0},
      {"Toggle_UseOneHandMode", 1}};
  for (const auto& [name, value] : expected) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Toggle(restarted.state, name)["value"], value);
    EXPECT_EQ(Toggle(closed, name)["value"], value);
  }
  EXPECT_EQ(Toggle(restarted.state, "Toggle_MapColorIndex_2")["on"], true);
  EXPECT_EQ(Toggle(restarted.state, "Toggle_UseMapColor")["interactable"], false) << "auto-check is off";
}

// The settings button is drawn above the panel's dimming, yet an open popup covers it: it
// neither shows nor takes a tap through the popup, and comes back when the popup closes.
// With the panel open the back key closes the panel before anything else.
TEST(ControlsTest, TheSettingsButtonStepsUnderPopupsAndStaysAboveThePanel) {
  TempFolder work;
  const std::string script =
      "wait 3\nstate playing.json\ntapobj PauseButton\nwait 1\nstate paused.json\n"
      "tap 484 48\nwait 0.6\nstate tapped.json\n"
      "tapobj PauseResumeButton\nwait 1\nstate resumed.json\n"
      "tapobj SettingButton\nwait 0.6\nstate panel.json\n"
      "key back\nwait 0.6\nstate state.json\nquit\n";
  const GameRun run = RunGridlo(work, script, {"--stage", "1"});
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const json playing = json::parse(work.Read("playing.json"));
  const json paused = json::parse(work.Read("paused.json"));
  const json tapped = json::parse(work.Read("tapped.json"));
  const json resumed = json::parse(work.Read("resumed.json"));
  const json panel = json::parse(work.Read("panel.json"));
  const json& back = run.state;

  const json gear = Button(playing, "SettingButton");
  ASSERT_TRUE(gear.is_object());
  EXPECT_NEAR(gear["rect"]["x"].get<double>() + 32, 484, 1) << "the tap below aims at its centre";
  EXPECT_NEAR(gear["rect"]["y"].get<double>() + 32, 48, 1);
  EXPECT_EQ(gear["topmostAtCentre"], true);

  EXPECT_EQ(paused["game"]["openPopups"], json::array({"Pause"}));
  const json covered = Button(paused, "SettingButton");
  EXPECT_EQ(covered["visible"], false) << "not drawn over the popup or its dimming";
  EXPECT_EQ(covered["takesTouches"], false);
  EXPECT_EQ(Button(paused, "PauseResumeButton")["topmostAtCentre"], true);

  EXPECT_EQ(tapped["game"]["settingsOpen"], false) << "a tap where it stands does not open the panel";
  EXPECT_EQ(tapped["game"]["openPopups"], json::array({"Pause"}));

  const json uncovered = Button(resumed, "SettingButton");
  EXPECT_EQ(resumed["game"]["openPopups"], json::array());
  EXPECT_EQ(uncovered["visible"], true);
  EXPECT_EQ(uncovered["topmostAtCentre"], true);

  EXPECT_EQ(panel["game"]["settingsOpen"], true);
  EXPECT_EQ(Button(panel, "SettingButton")["topmostAtCentre"], true) << "above the panel's dimming";
  EXPECT_EQ(Button(panel, "SettingButton")["visible"], true);

  EXPECT_EQ(back["game"]["settingsOpen"], false) << "the back key closes the panel first";
  EXPECT_EQ(back["game"]["openPopups"], json::array()) << "and does not pause the stage as well";
}

}  // namespace
}  // namespace gridlo::testing
