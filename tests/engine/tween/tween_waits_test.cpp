/*
 * Checks that a routine can wait for another routine or for a tween and goes on once that has
 * ended. Director's routines log their progress in steps, and the tests advance the engine a few
 * frames at a time and compare the log. Tweens write to the director's value, which the log entry
 * records at the moment the wait ends.
 */
#include "engine/tween/tween_waits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/tween/engine_tweens.h"
#include "engine/tween/tweens.h"

namespace eng {
namespace {

struct Director : Component {
  std::vector<std::string> steps;
  float value = 0.0f;

  Routine Child() {
    steps.push_back("child starts");
    co_await WaitSeconds{0.1f};
    steps.push_back("child ends");
  }
  Routine WaitsForChild() {
    co_await WaitForRoutine{StartRoutine(Child())};
    steps.push_back("parent goes on");
  }
  // The handle is taken by value so that the suspended routine holds its own copy; the tests pass
  // temporaries that are gone after the call.
  Routine WaitsFor(TweenRef tween) {
    co_await WaitForCompletion(tween);
    steps.push_back("tween over at " + std::to_string(value));
  }
};

class RoutineWaitTest : public ::testing::Test {
 protected:
  Engine engine;
  EngineTweens tweens{engine};
  Scene& scene = engine.CreateScene("Test");
  Director* director = scene.CreateObject("d")->AddComponent<Director>();

  Tween ValueTo(float end, float seconds) {
    return Tweens::To([this] { return director->value; }, [this](float v) { director->value = v; }, end, seconds)
        .SetEase(Ease::Linear);
  }
};

TEST_F(RoutineWaitTest, ARoutineWaitsForAnotherToEnd) {
  // Starting runs a routine up to its first wait at once, so the child's first entry is there
  // before a frame has passed.
  director->StartRoutine(director->WaitsForChild());
  EXPECT_EQ(director->steps, (std::vector<std::string>{"child starts"}));
  // Three frames are 0.05 s of the child's 0.1 s; six more make 0.15 s, enough for the child to
  // end and the parent to follow.
  RunFrames(engine, 3);
  EXPECT_EQ(director->steps.size(), 1u) << "the child still waits";
  RunFrames(engine, 6);
  EXPECT_EQ(director->steps, (std::vector<std::string>{"child starts", "child ends", "parent goes on"}));
  EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(RoutineWaitTest, ARoutineWaitsForATweenToCompleteOrBeKilled) {
  director->StartRoutine(director->WaitsFor(ValueTo(1.0f, 0.25f)));
  RunFrames(engine, 14);  // 14/60 s < 0.25 s
  EXPECT_TRUE(director->steps.empty());
  RunFrames(engine, 2);
  EXPECT_EQ(director->steps, std::vector<std::string>{"tween over at 1.000000"});

  director->steps.clear();
  Tween looping = ValueTo(2.0f, 0.1f).SetLoops(kInfiniteLoops);
  director->StartRoutine(director->WaitsFor(looping));
  RunFrames(engine, 30);
  EXPECT_TRUE(director->steps.empty()) << "an endless tween never completes";
  // A kill ends the wait just as completion does, but the routine resumes in a frame, not inside
  // Kill.
  looping.Kill();
  RunFrames(engine, 1);
  EXPECT_EQ(director->steps.size(), 1u);
}

}  // namespace
}  // namespace eng
