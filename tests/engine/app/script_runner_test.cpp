#include "engine/app/script_runner.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

struct Played {
  std::vector<std::string> journal;  // what each frame received
  std::string error;
  int frames = 0;
};

Played Play(const std::string& text, ScriptRunner::Hooks hooks = {}) {
  Engine engine;
  Played run;
  engine.AddPointerListener([&](const PointerEvent& e) {
    const char* phases[] = {"down", "move", "up", "cancel"};
    const char* phase = phases[static_cast<int>(e.phase)];
    run.journal.push_back(std::to_string(run.frames) + " " + phase + " " + std::to_string(e.finger) + " " +
                          std::to_string(static_cast<int>(e.position.x)) + "," +
                          std::to_string(static_cast<int>(e.position.y)));
  });
  auto commands = script::Parse(text);
  EXPECT_TRUE(commands.ok());
  ScriptRunner runner(commands.value(), 960, std::move(hooks));
  while (runner.BeforeFrame(engine) && run.frames < 10000) {
    engine.Frame(kFixedStep);
    if (engine.input().backKeyDown()) run.journal.push_back(std::to_string(run.frames) + " back");
    ++run.frames;
  }
  run.error = runner.error();
  return run;
}

TEST(ScriptRunnerTest, EventsArriveFrameByFrameWithTheOriginFlipped) {
  Played run = Play("tap 100 60\nframes 2\ndown 3 10 900\nup 3 10 900\nkey back\n");
  EXPECT_EQ(run.journal, (std::vector<std::string>{"0 down 0 100,900", "1 up 0 100,900",
                                                   "4 down 3 10,60", "5 up 3 10,60", "6 back"}));
  EXPECT_TRUE(run.error.empty());
}

TEST(ScriptRunnerTest, PauseCancelsTheFingersStillDown) {
  Played run = Play("down 1 10 900\ndown 2 20 900\nup 2 20 900\npause\nresume\n");
  EXPECT_EQ(run.journal, (std::vector<std::string>{"0 down 1 10,60", "1 down 2 20,60", "2 up 2 20,60",
                                                   "3 cancel 1 10,60"}));
}

TEST(ScriptRunnerTest, WaitTakesItsFramesAndQuitEndsEarly) {
  EXPECT_EQ(Play("wait 0.5\n").frames, 30);
  EXPECT_EQ(Play("frames 3\nquit\nframes 100\n").frames, 3);
}

TEST(ScriptRunnerTest, TapObjectTapsTheCentreAndAMissingObjectFailsWithItsLine) {
  ScriptRunner::Hooks hooks;
  hooks.findObject = [](const std::string& name) -> std::optional<Rect> {
    if (name == "Play Button") return Rect{100, 200, 50, 20};
    return std::nullopt;
  };
  Played run = Play("tapobj Play Button\n", hooks);
  EXPECT_EQ(run.journal, (std::vector<std::string>{"0 down 0 125,210", "1 up 0 125,210"}));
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
