/*
 * Plays short scripts against a real engine and checks what arrives in which frame. Play parses
 * the text, lets the runner act before each engine frame, and writes the input it sees into a
 * journal of lines that begin with the frame number. Tests compare whole journals, so a missing,
 * extra or late event shows up as a difference. Object lookup, screenshots and state files come in
 * as hooks, which lets a test supply results or failures of its own.
 */
#include "engine/app/script_runner.h"
#include "engine/core/rect.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

// What one script run left behind. Journal entries count frames from 0, while `frames` ends as the
// number of frames run.
struct Played {
  std::vector<std::string> journal;  // what each frame received
  std::string error;
  int frames = 0;
};

// The listeners hold `run` by reference and read `run.frames` when an event arrives, so the count
// may only move on after the frame's input has been written down.
Played Play(const std::string& text, ScriptRunner::Hooks hooks = {}, float step = kFixedStep) {
  Engine engine;
  Played run;
  engine.AddPointerListener([&](const PointerEvent& e) {
    const char* phases[] = {"down", "move", "up", "cancel"};
    // Indexed by the phase's numeric value, so the names must stay in the order of the enum.
    const char* phase = phases[static_cast<int>(e.phase)];
    const char* button = e.button == PointerButton::Secondary ? " right" : e.button == PointerButton::Middle ? " middle" : "";
    run.journal.push_back(std::to_string(run.frames) + " " + phase + " " + std::to_string(e.finger) + " " +
                          std::to_string(static_cast<int>(e.position.x)) + "," +
                          std::to_string(static_cast<int>(e.position.y)) + button);
  });
  engine.AddWheelListener([&](const WheelEvent& e) {
    run.journal.push_back(std::to_string(run.frames) + " wheel " + std::to_string(static_cast<int>(e.position.x)) +
                          "," + std::to_string(static_cast<int>(e.position.y)) + " " +
                          std::to_string(static_cast<int>(e.steps)));
  });
  auto commands = script::Parse(text);
  EXPECT_TRUE(commands.ok());
  // 960 is the screen height used to turn script positions, measured from the top, into engine
  // positions, measured from the bottom: y 60 becomes 960 - 60 = 900.
  ScriptRunner runner(commands.value(), 960, std::move(hooks));
  // BeforeFrame must come before Frame so that its events count for this frame, and its false ends
  // the run. The limit of 10000 keeps a script that never finishes from hanging the test.
  while (runner.BeforeFrame(engine) && run.frames < 10000) {
    engine.Frame(step);
    if (engine.input().backKeyDown()) run.journal.push_back(std::to_string(run.frames) + " back");
    for (const KeyEvent& k : engine.input().keyEvents()) {
      // The back key is already in the journal through backKeyDown(), so listing it here would
      // record one press twice.
      if (k.key == Key::Back) continue;
      std::string mods = std::string(k.modifiers.ctrl ? "ctrl+" : "") + (k.modifiers.shift ? "shift+" : "");
      run.journal.push_back(std::to_string(run.frames) + (k.down ? " keydown " : " keyup ") + mods +
                            std::string(KeyName(k.key)));
    }
    ++run.frames;
  }
  run.error = runner.error();
  return run;
}

TEST(ScriptRunnerTest, EventsArriveFrameByFrameWithTheOriginFlipped) {
  // The tap uses frames 0 and 1 and "frames 2" uses 2 and 3, which puts the next press in frame 4.
  Played run = Play("tap 100 60\nframes 2\ndown 3 10 900\nup 3 10 900\nkey back\n");
  EXPECT_EQ(run.journal, (std::vector<std::string>{"0 down 0 100,900", "1 up 0 100,900",
                                                   "4 down 3 10,60", "5 up 3 10,60", "6 back"}));
  EXPECT_TRUE(run.error.empty());
}

// A key press lasts one frame; modifiers held by an earlier keydown go with later keys.
TEST(ScriptRunnerTest, KeysWheelAndOtherButtonsArriveInTheirFrames) {
  // A key command takes two frames, down and then up, so Escape in frame 6 pushes the wheel to
  // frame 8. Escape arrives as back. A drag of 0 seconds still gets its press in one frame, then
  // its move and release together in the next.
  Played run = Play(
      "key Z\nkeydown Left Shift\nkey Ctrl+Y\nkeyup Left Shift\nkey Escape\nwheel 100 60 2\n"
      "rdrag 0 0 0 60 0\nmdrag 10 0 10 0 0\n");
  EXPECT_EQ(run.journal, (std::vector<std::string>{"0 keydown Z", "1 keyup Z", "2 keydown shift+Left Shift",
                                                   "3 keydown ctrl+shift+Y", "4 keyup ctrl+shift+Y",
                                                   "5 keyup Left Shift", "6 back", "8 wheel 100,900 2",
                                                   "9 down 0 0,960 right", "10 move 0 0,900 right",
                                                   "10 up 0 0,900 right", "11 down 0 10,960 middle",
                                                   "12 move 0 10,960 middle", "12 up 0 10,960 middle"}));
  EXPECT_TRUE(run.error.empty());
}

TEST(ScriptRunnerTest, PauseCancelsTheFingersStillDown) {
  // Finger 2 was lifted before the pause, so only finger 1 gets a cancel, at the place where it
  // went down.
  Played run = Play("down 1 10 900\ndown 2 20 900\nup 2 20 900\npause\nresume\n");
  EXPECT_EQ(run.journal, (std::vector<std::string>{"0 down 1 10,60", "1 down 2 20,60", "2 up 2 20,60",
                                                   "3 cancel 1 10,60"}));
}

TEST(ScriptRunnerTest, WaitTakesItsFramesAndQuitEndsEarly) {
  EXPECT_EQ(Play("wait 0.5\n").frames, 30);
  // In a window frames last as long as the screen takes: a wait is game time.
  EXPECT_EQ(Play("wait 1\n", {}, 0.1f).frames, 10);
  // Adding 1/144 as a float 144 times need not give exactly 1, yet the wait must not run one frame
  // longer for it.
  EXPECT_EQ(Play("wait 1\n", {}, 1.0f / 144).frames, 144);
  EXPECT_EQ(Play("frames 3\nquit\nframes 100\n").frames, 3);
}

TEST(ScriptRunnerTest, TapObjectTapsTheCentreAndAMissingObjectFailsWithItsLine) {
  ScriptRunner::Hooks hooks;
  hooks.findObject = [](const std::string& name) -> std::optional<Rect> {
    // The centre is 100 + 50/2 = 125 and 200 + 20/2 = 210. An object's rectangle is already in
    // engine coordinates, so its y is not flipped as a script position is.
    if (name == "Play Button") return Rect{100, 200, 50, 20};
    return std::nullopt;
  };
  Played run = Play("tapobj Play Button\n", hooks);
  EXPECT_EQ(run.journal, (std::vector<std::string>{"0 down 0 125,210", "1 up 0 125,210"}));
  // The empty second line counts, so the error names the line as an editor shows it.
  Played missing = Play("frames 1\n\ntapobj Nothing\n", hooks);
  EXPECT_EQ(missing.error, "line 3: no active object named \"Nothing\"");
}

TEST(ScriptRunnerTest, ShotAndStateUseTheHooksAndReportTheirFailure) {
  std::vector<std::string> taken;
  ScriptRunner::Hooks hooks;
  hooks.shot = [&](const std::string& f) {
    taken.push_back(f);
    return Status::Ok();
  };
  hooks.state = [](const std::string&) { return Status(Error{"disk full"}); };
  Played run = Play("shot a.png\nframes 1\nstate s.json\nshot b.png\n", hooks);
  EXPECT_EQ(taken, std::vector<std::string>{"a.png"});
  EXPECT_EQ(run.error, "line 3: disk full");
}

}  // namespace
}  // namespace eng
