/*
 * Checks everything the engine does at a later time: coroutines, timed calls and the input state
 * of each frame. Stepper's routines note their progress in a list, and the tests advance time only
 * through engine.Frame and RunFrames, so what has run after a given number of frames is exact.
 * Starting a routine runs it up to its first co_await; frames resume it from there. Routines and
 * timed calls can both be tied to an owner and end with it.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace eng {
namespace {

struct Stepper : Component {
  std::vector<std::string> steps;
  Routine Walk() {
    steps.push_back("first");
    co_await NextFrame{};
    steps.push_back("second");
    co_await WaitSeconds{0.1f};
    steps.push_back("after wait");
  }
  Routine WaitForFlag() {
    co_await WaitUntil{[this] { return flag; }};
    steps.push_back("flag");
  }
  bool flag = false;
  // Has no end of its own, so it can only be stopped from outside, through its owner.
  Routine Forever() {
    while (true) {
      steps.push_back("tick");
      co_await NextFrame{};
    }
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  Engine engine;
  Scene& scene = engine.CreateScene("Test");
  Stepper* stepper = scene.CreateObject("s")->AddComponent<Stepper>();
};

TEST_F(RoutineTest, FirstStepRunsAtOnceThenOncePerFrame) {
  stepper->StartRoutine(stepper->Walk());
  EXPECT_EQ(stepper->steps, (std::vector<std::string>{"first"}));
  engine.Frame(kFixedStep);
  EXPECT_EQ(stepper->steps.size(), 2u);
  RunFrames(engine, 5);  // 5/60 s < 0.1 s
  EXPECT_EQ(stepper->steps.size(), 2u);
  // The wait began at 1/60 s and is due near 7/60 s; this reaches 8/60 s, which leaves a frame of
  // room for rounding.
  RunFrames(engine, 2);
  EXPECT_EQ(stepper->steps.back(), "after wait");
  // A routine that has run to its end is removed from the engine's list.
  EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(RoutineTest, StopsWhenItsOwnerIsDisabledOrDestroyed) {
  stepper->StartRoutine(stepper->Forever());
  RunFrames(engine, 2);
  // One tick when it was started and one for each of the two frames.
  EXPECT_EQ(stepper->steps.size(), 3u);
  stepper->gameObject().SetActive(false);
  RunFrames(engine, 2);
  EXPECT_EQ(stepper->steps.size(), 3u);

  stepper->gameObject().SetActive(true);
  // Switching the object on again does not bring the old routine back, so a new one is started for
  // the second half.
  stepper->StartRoutine(stepper->Forever());
  // stepper is gone after this, so only the engine may be asked from here on.
  engine.DestroyImmediate(&stepper->gameObject());
  RunFrames(engine, 2);
  EXPECT_EQ(engine.routines().Count(), 0u);
}

// What the window's loop sleeps until on a still page: the next time a timed call or a
// routine waiting for time is due; a routine waiting for the next frame is due at once, one
// waiting on a condition only when a frame tests it.
TEST_F(RoutineTest, NextTimedWorkIsTheEarliestTimeAnythingWaitsFor) {
  EXPECT_EQ(engine.NextTimedWork(), std::numeric_limits<double>::infinity());
  stepper->StartRoutine(stepper->WaitForFlag());
  EXPECT_EQ(engine.NextTimedWork(), std::numeric_limits<double>::infinity());
  engine.Invoke(0.5f, [] {});
  EXPECT_DOUBLE_EQ(engine.NextTimedWork(), 0.5);
  stepper->StartRoutine(stepper->Walk());  // waits for the next frame
  EXPECT_DOUBLE_EQ(engine.NextTimedWork(), 0.0);
  engine.Frame(kFixedStep);  // now waits 0.1 s
  // The wait counts from the frame in which the routine reached it, not from when the routine was
  // started.
  EXPECT_NEAR(engine.NextTimedWork(), static_cast<double>(kFixedStep) + 0.1, 1e-6);
  RunFrames(engine, 7);
  // Eight frames are 0.133 s, past the routine's 0.117 s, so the timed call is the earliest again.
  // The routine waiting for its flag still does not count.
  EXPECT_DOUBLE_EQ(engine.NextTimedWork(), 0.5);
}

TEST(TimedCallsTest, RunInDueOrderAndDropWhenTheOwnerIsGone) {
  Engine engine;
  Scene& scene = engine.CreateScene("Test");
  GameObject* owner = scene.CreateObject("owner");
  std::vector<int> order;
  engine.Invoke(0.2f, [&] { order.push_back(2); });
  engine.Invoke(0.1f, [&] { order.push_back(1); });
  // Due at the same time as the call before it, so it must run after it. The token ties the call
  // to the owner, which is still alive at 0.1 s.
  engine.Invoke(0.1f, [&] { order.push_back(3); }, owner->Lifetime());
  const TimedCallId cancelled = engine.Invoke(0.05f, [&] { order.push_back(99); });
  engine.timedCalls().Cancel(cancelled);
  // Due after the owner is destroyed at about 0.117 s, so 98 must not appear.
  engine.Invoke(0.15f, [&] { order.push_back(98); }, owner->Lifetime());
  RunFrames(engine, 7);  // 0.1166 s
  engine.DestroyImmediate(owner);
  RunFrames(engine, 10);
  EXPECT_EQ(order, (std::vector<int>{1, 3, 2}));
}

TEST(InputStateTest, TracksFingersInPressOrderAndTheBackKeyForOneFrame) {
  Engine engine;
  std::vector<int> seen;
  engine.AddPointerListener([&](const PointerEvent& e) { seen.push_back(e.finger); });
  // Finger 3 is pressed before finger 1, so press order and number order differ and the test can
  // tell them apart.
  engine.Post(PointerEvent{3, PointerPhase::Down, {10, 10}});
  engine.Post(PointerEvent{1, PointerPhase::Down, {20, 20}});
  engine.Post(PointerEvent{3, PointerPhase::Move, {15, 12}});
  engine.Post(KeyEvent{Key::Back, true});
  engine.Frame(kFixedStep);
  ASSERT_EQ(engine.input().touchCount(), 2u);
  EXPECT_EQ(engine.input().touches()[0].finger, 3);
  EXPECT_EQ(engine.input().touches()[0].position, (Vec2{15, 12}));
  // The Move changes the position only; the place where the finger went down is kept.
  EXPECT_EQ(engine.input().touches()[0].pressPosition, (Vec2{10, 10}));
  EXPECT_TRUE(engine.input().backKeyDown());
  // The listener hears each pointer event, moves included, but not the key.
  EXPECT_EQ(seen, (std::vector<int>{3, 1, 3}));
  engine.Post(PointerEvent{3, PointerPhase::Up, {15, 12}});
  engine.Frame(kFixedStep);
  // No release of the key was posted: the flag lasts for a single frame by itself.
  EXPECT_FALSE(engine.input().backKeyDown());
  ASSERT_EQ(engine.input().touchCount(), 1u);
  EXPECT_EQ(engine.input().touches()[0].finger, 1);
}

}  // namespace
}  // namespace eng
