/*
 * Drives tweens by hand through the fixture's manager and checks the float they write, the
 * callbacks they log and the state their handles report. Nothing moves until Run() calls the
 * manager's Update(), so each test sets up its tweens, advances time in chosen steps and then
 * looks. Most tweens run linearly from 0 to 10 in 1 s, which makes the expected value ten times
 * the seconds played. A tween is killed when it completes unless SetAutoKill(false) keeps it, so
 * tests that go on using a finished tween turn that off.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/lifetime.h"
#include "engine/core/log.h"
#include "tests/engine/tween/tween_fixture.h"

namespace eng {
namespace {

using Events = std::vector<std::string>;

class TweenTest : public TweenFixture {};

TEST_F(TweenTest, DefaultEaseIsOutQuadratic) {
  // Built without ValueTo(), which would set a linear ease. Halfway, the quadratic gives 1 - 0.5 *
  // 0.5 = 0.75 where linear would give 0.5.
  Tweens::To([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f);
  Run(0.5f);
  EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST_F(TweenTest, LoopsFollowTheTimePositionAtAnyFrameRate) {
  struct Case {
    int loops;
    LoopType type;
    float time;
    float expected;
    bool complete;
    int completedLoops;
  };
  // 0 to 10 over 1 s, linear.
  const Case cases[] = {
      {3, LoopType::Restart, 1.25f, 2.5f, false, 1},
      {3, LoopType::Restart, 2.75f, 7.5f, false, 2},
      {3, LoopType::Restart, 3.5f, 10.0f, true, 3},
      {3, LoopType::Yoyo, 1.25f, 7.5f, false, 1},
      {3, LoopType::Yoyo, 2.25f, 2.5f, false, 2},
      {3, LoopType::Yoyo, 3.0f, 10.0f, true, 3},
      {2, LoopType::Yoyo, 2.0f, 0.0f, true, 2},
      {kInfiniteLoops, LoopType::Restart, 5.5f, 5.0f, false, 5},
      {kInfiniteLoops, LoopType::Yoyo, 101.25f, 7.5f, false, 101},
  };
  for (const Case& c : cases) {
    // A single frame has to cross several loop ends at once, while 480 frames add up rounding
    // errors, hence the tolerances below.
    for (int frames : {1, 7, 480}) {
      SCOPED_TRACE(testing::Message() << c.loops << " loops, t " << c.time << ", " << frames);
      value = 0.0f;
      int steps = 0;
      Tween t = ValueTo(10.0f, 1.0f)
                    .SetLoops(c.loops, c.type)
                    .SetAutoKill(false)
                    .OnStepComplete([&steps] { ++steps; });
      Run(c.time, frames);
      EXPECT_NEAR(value, c.expected, 1e-3);
      EXPECT_EQ(t.IsComplete(), c.complete);
      EXPECT_EQ(t.IsPlaying(), !c.complete);
      EXPECT_EQ(t.CompletedLoops(), c.completedLoops);
      // The last loop end counts as a step too, so a finished run of three loops reports three.
      EXPECT_EQ(steps, c.completedLoops);
      // Time stops at the full length: 3.5 s into three loops reads 3.
      EXPECT_NEAR(t.Elapsed(), std::min(c.time, t.Duration()), 1e-3);
      // A tween that has not finished would keep writing value in the next round.
      t.Kill();
    }
  }
}

TEST_F(TweenTest, DelayComesFirstAndTheStartCallbackAfterIt) {
  ValueTo(10.0f, 1.0f).SetDelay(0.5f).OnStart(Note("start"));
  Run(0.4f);
  EXPECT_EQ(value, 0.0f);
  EXPECT_TRUE(events.empty());
  // 0.6 s in total, less the delay of 0.5, leaves 0.1 s of movement.
  Run(0.2f);  // 0.1 s past the delay
  EXPECT_EQ(events, Events{"start"});
  EXPECT_NEAR(value, 1.0f, 1e-4);
}

TEST_F(TweenTest, ForwardPlayReportsInOrderThenDies) {
  Tween t = ValueTo(10.0f, 1.0f)
                .OnStart(Note("start"))
                .OnPlay(Note("play"))
                .OnUpdate(Note("update"))
                .OnStepComplete(Note("step"))
                .OnComplete(Note("complete"))
                .OnRewind(Note("rewind"));
  EXPECT_EQ(manager.ActiveCount(), 1);
  // The first half logs start, play and update. The second reaches the end and logs step, update
  // and complete, in that order, and the kill follows.
  Run(1.0f, 2);
  EXPECT_EQ(events, (Events{"start", "play", "update", "step", "update", "complete"}));
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(TweenTest, StartCallbackRunsBeforeTheStartValueIsRead) {
  // The start value is taken when movement begins, not when the tween is made: halfway from 6 to
  // 10 is 8, whereas a start of 0 would give 5.
  ValueTo(10.0f, 1.0f).OnStart([this] { value = 6.0f; });
  Run(0.5f);
  EXPECT_FLOAT_EQ(value, 8.0f);
}

TEST_F(TweenTest, BackwardPlayFromAnyPointEndsWithTheRewindCallback) {
  Tween t = ValueTo(10.0f, 1.0f)
                .SetAutoKill(false)
                .OnComplete(Note("complete"))
                .OnRewind(Note("rewind"));
  Run(0.6f);
  t.PlayBackwards();
  // 0.6 s forward and 0.2 s back leave 0.4 s, so value is 4.
  Run(0.2f);
  EXPECT_NEAR(value, 4.0f, 1e-4);
  EXPECT_TRUE(t.IsBackwards());
  // Only 0.4 s are left to play back. The surplus is cut off at zero, where the tween stops and
  // reports the rewind once.
  Run(1.0f);
  EXPECT_EQ(value, 0.0f);
  EXPECT_EQ(events, Events{"rewind"});
  EXPECT_FALSE(t.IsPlaying());

  // Kept after completing, it plays backwards from the end.
  t.PlayForward();
  // Longer than the tween, which auto-kill would end here. It is kept, so 0.25 s backwards from 10
  // gives 7.5.
  Run(2.0f);
  t.PlayBackwards();
  Run(0.25f);
  EXPECT_NEAR(value, 7.5f, 1e-4);
  Run(1.0f);
  EXPECT_EQ(events, (Events{"rewind", "complete", "rewind"}));
  EXPECT_TRUE(t.IsActive());
}

TEST_F(TweenTest, PlayingTowardsTheEndItIsAlreadyAtDoesNothing) {
  Tween t = ValueTo(10.0f, 1.0f).SetAutoKill(false).OnComplete(Note("complete")).OnRewind(Note("rewind"));
  // With no time to play in that direction the call neither starts the tween nor fires the rewind
  // callback.
  t.PlayBackwards();  // at the start already
  EXPECT_FALSE(t.IsPlaying());
  Run(1.0f);
  EXPECT_TRUE(events.empty());
  t.PlayForward();
  Run(1.0f);
  t.Play();  // at the end already
  EXPECT_FALSE(t.IsPlaying());
  Run(1.0f);
  EXPECT_EQ(events, Events{"complete"});
}

TEST_F(TweenTest, RewindGoesToTimeZeroAndPauses) {
  for (bool runCallbacks : {false, true}) {
    SCOPED_TRACE(runCallbacks);
    events.clear();
    value = 0.0f;
    Tween t = ValueTo(10.0f, 1.0f).OnStart(Note("start")).OnRewind(Note("rewind"));
    Run(0.5f);
    // Rewinding is silent unless asked otherwise, and the value is written back at once, without
    // waiting for an update.
    t.Rewind({.runCallbacks = runCallbacks});
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(t.Elapsed(), 0.0f);
    EXPECT_FALSE(t.IsPlaying());
    Run(0.5f);
    EXPECT_EQ(value, 0.0f);
    // Played again it starts over, start callback included.
    t.Play();
    Run(0.25f);
    EXPECT_NEAR(value, 2.5f, 1e-4);
    // "start" appears twice either way, since a rewind makes the tween begin anew. The option only
    // adds "rewind" between them.
    EXPECT_EQ(events, runCallbacks ? (Events{"start", "rewind", "start"}) : (Events{"start", "start"}));
    t.Kill();
  }
}

TEST_F(TweenTest, RewindWaitsForTheDelayAgainUnlessToldNot) {
  Tween t = ValueTo(10.0f, 1.0f).SetDelay(1.0f).SetAutoKill(false);
  Run(1.5f);
  EXPECT_NEAR(value, 5.0f, 1e-4);
  t.Rewind();
  // Rewind() leaves the tween paused, so without this the value of 0 below would prove nothing
  // about the delay.
  t.Play();
  Run(0.5f);
  EXPECT_EQ(value, 0.0f);
  // The same 0.5 s now counts as movement, because the delay of 1 s is skipped.
  t.Rewind({.includeDelay = false});
  t.Play();
  Run(0.5f);
  EXPECT_NEAR(value, 5.0f, 1e-4);
}

TEST_F(TweenTest, RestartPlaysFromTheStartAfterCompletion) {
  Tween t = ValueTo(10.0f, 1.0f).SetAutoKill(false).OnComplete(Note("complete"));
  Run(1.0f);
  t.Restart();
  // Restart() writes the start value itself, before any update.
  EXPECT_EQ(value, 0.0f);
  Run(0.5f);
  EXPECT_NEAR(value, 5.0f, 1e-4);
  Run(0.5f);
  EXPECT_EQ(events, (Events{"complete", "complete"}));
}

TEST_F(TweenTest, CompleteJumpsToTheEndWithItsCallbacks) {
  Tween t = ValueTo(10.0f, 1.0f).OnStart(Note("start")).OnComplete(Note("complete"));
  // No update has run yet, so Complete() also has to run the start callback before it jumps.
  t.Complete();
  EXPECT_EQ(value, 10.0f);
  EXPECT_EQ(events, (Events{"start", "complete"}));
  EXPECT_FALSE(t.IsActive());

  Tween endless = ValueTo(0.0f, 1.0f).SetLoops(kInfiniteLoops);
  endless.Complete();  // there is no end to jump to
  EXPECT_TRUE(endless.IsPlaying());
}

TEST_F(TweenTest, GotoJumpsWithoutCallbacks) {
  Tween t = ValueTo(10.0f, 1.0f).SetLoops(2, LoopType::Yoyo).OnStepComplete(Note("step")).OnComplete(Note("complete"));
  // 1.25 s lies 0.25 s into the second, backward loop: 7.5. Without the second argument the tween
  // is left paused.
  t.Goto(1.25f);
  EXPECT_NEAR(value, 7.5f, 1e-4);
  EXPECT_FALSE(t.IsPlaying());
  // Passing true keeps it playing from the new time, so 0.25 s later value goes from 5 to 7.5.
  t.Goto(0.5f, true);
  EXPECT_NEAR(value, 5.0f, 1e-4);
  Run(0.25f);
  EXPECT_NEAR(value, 7.5f, 1e-4);
  // Past the full 2 s the time stops at the end, and a Yoyo of two loops ends where it began, at
  // 0.
  t.Goto(5.0f);
  EXPECT_EQ(value, 0.0f);
  EXPECT_TRUE(t.IsComplete());
  EXPECT_TRUE(events.empty());
}

TEST_F(TweenTest, KillWithOrWithoutCompletion) {
  for (bool complete : {false, true}) {
    SCOPED_TRACE(complete);
    events.clear();
    value = 0.0f;
    Tween t = ValueTo(10.0f, 1.0f).OnComplete(Note("complete"));
    Run(0.5f);
    // Kill(true) first jumps to the end and runs the complete callback. Kill(false) leaves value
    // where the last update put it.
    t.Kill(complete);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(manager.ActiveCount(), 0);
    EXPECT_FLOAT_EQ(value, complete ? 10.0f : 5.0f);
    EXPECT_EQ(events, complete ? Events{"complete"} : Events{});
    // A dead tween ignores every control.
    t.Rewind({.runCallbacks = true});
    t.Restart();
    t.Complete();
    Run(1.0f);
    EXPECT_FLOAT_EQ(value, complete ? 10.0f : 5.0f);
    EXPECT_EQ(events.size(), complete ? 1u : 0u);
  }
}

TEST_F(TweenTest, HandlesStaySafeAfterTheirTweenIsGone) {
  Tween t = ValueTo(10.0f, 0.5f);
  Run(1.0f);  // completed, killed and dropped by the manager
  Tween empty;
  // A handle whose tween is gone and one that never had a tween must behave alike: controls do
  // nothing, setters can still be chained, and queries give false or zero.
  for (const Tween& h : {t, empty}) {
    h.PlayBackwards();
    h.Goto(0.2f);
    h.Kill(true);
    h.SetLoops(3).OnComplete(Note("late")).Play();
    EXPECT_FALSE(h.IsActive());
    EXPECT_FALSE(h.IsPlaying());
    EXPECT_EQ(h.Duration(), 0.0f);
  }
  Run(1.0f);
  EXPECT_EQ(value, 10.0f);
  EXPECT_TRUE(events.empty());
}

TEST_F(TweenTest, ATargetThatDiesStopsItsTweenForGood) {
  auto target = std::make_unique<Lifetime>();
  Tween t = ValueTo(10.0f, 1.0f).SetTarget(target->Token()).OnComplete(Note("complete"));
  float free = 0.0f;
  // Kept alive at its end, so that it is the one tween the last count finds.
  Tween untargeted = Tweens::To([&free] { return free; }, [&free](float v) { free = v; }, 1.0f, 1.0f)
                         .SetAutoKill(false);
  Run(0.5f);
  target.reset();
  // The end of the target is noticed by the time of this update, before another value is written:
  // value stays at 5 and no completion is reported.
  Run(1.0f);
  EXPECT_NEAR(value, 5.0f, 1e-4);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(t.IsActive());
  t.Complete();
  EXPECT_NEAR(value, 5.0f, 1e-4);
  // A tween without a target is never killed for that reason.
  EXPECT_TRUE(untargeted.IsComplete());
  EXPECT_EQ(free, 1.0f);
  EXPECT_EQ(manager.ActiveCount(), 1);
}

TEST_F(TweenTest, ATargetThatDiesInsideACallbackIsNotTouchedAgain) {
  auto target = std::make_unique<Lifetime>();
  int sets = 0;
  // Counts the writes, since a second write of the same number would not show in a value.
  Tweens::To([] { return 0.0f; }, [&sets](float) { ++sets; }, 1.0f, 1.0f)
      .SetTarget(target->Token())
      .OnUpdate([&] { target.reset(); })
      .OnComplete(Note("complete"));
  // Writes once, then the update callback destroys the target. The longer update that follows must
  // neither write nor complete.
  Run(0.5f);
  Run(1.0f);
  EXPECT_EQ(sets, 1);
  EXPECT_TRUE(events.empty());
}

TEST_F(TweenTest, TweensMadeDuringAnUpdateMoveFromTheNextOne) {
  Tween second;
  ValueTo(10.0f, 1.0f).OnComplete([&] { second = ValueTo(0.0f, 1.0f); });
  Run(1.0f);
  // The new tween heads for 0, so a value still at 10 shows that it did not move in the update
  // that made it.
  EXPECT_EQ(value, 10.0f);
  EXPECT_TRUE(second.IsActive());
  EXPECT_EQ(manager.ActiveCount(), 1);
  Run(0.5f);
  EXPECT_NEAR(value, 5.0f, 1e-4);
}

TEST_F(TweenTest, KillingDuringAnUpdateIsSafe) {
  float other = 0.0f;
  Tween victim;
  Tween self = ValueTo(10.0f, 1.0f);
  self.OnUpdate([&] {
    victim.Kill();
    self.Kill();
  }).OnComplete(Note("complete"));
  // Made after self, so self's callback kills it before its first write and other stays 0. The
  // lambda captured victim by reference and therefore sees this assignment.
  victim = Tweens::To([&other] { return other; }, [&other](float v) { other = v; }, 1.0f, 1.0f);
  Run(0.5f);
  Run(1.0f);
  EXPECT_NEAR(value, 5.0f, 1e-4);
  EXPECT_EQ(other, 0.0f);
  EXPECT_TRUE(events.empty());

  // Everything at once, from inside a callback.
  ValueTo(0.0f, 1.0f).OnUpdate([this] { EXPECT_EQ(manager.KillAll(), 2); });
  ValueTo(0.0f, 1.0f);
  Run(0.5f);
  EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(TweenTest, KillByTargetLeavesOtherTweensAlone) {
  Lifetime a;
  Lifetime b;
  ValueTo(1.0f, 1.0f).SetTarget(a.Token());
  ValueTo(1.0f, 1.0f).SetTarget(a.Token());
  ValueTo(1.0f, 1.0f).SetTarget(b.Token());
  ValueTo(1.0f, 1.0f);
  EXPECT_EQ(manager.KillTarget(a.Token()), 2);
  EXPECT_EQ(manager.ActiveCount(), 2);
  // What is left is the tween bound to b and the one with no target.
  EXPECT_EQ(manager.KillAll(), 2);
  EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(TweenTest, BadInputIsReportedAndLosesNothing) {
  LogCapture log;
  // Without a setter no tween is made: the handle is dead from the start and one error is logged.
  Tween noSetter = Tweens::To([] { return 0.0f; }, nullptr, 1.0f, 1.0f);
  EXPECT_FALSE(noSetter.IsActive());
  EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u);

  // A negative duration counts as none: the end value at the first update.
  ValueTo(4.0f, -1.0f).OnComplete(Note("complete"));
  // A loop count that makes no sense falls back to one. This and the negative duration each log a
  // warning, which makes two.
  Tween badLoops = ValueTo(4.0f, 1.0f).SetLoops(-7);
  EXPECT_EQ(badLoops.Loops(), 1);
  EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 2u);
  // An update of no time is enough to finish a tween of no length, callback included.
  Run(0.0f);
  EXPECT_EQ(value, 4.0f);
  EXPECT_EQ(events, Events{"complete"});
  manager.Update(-1.0f);
  EXPECT_FALSE(log.Messages(LogLevel::Warning).empty());
}

// A plain TEST, because the fixture would install a manager of its own.
TEST(TweenManagerTest, WithoutACurrentManagerTweensAreDroppedWithAnError) {
  ASSERT_EQ(TweenManager::Current(), nullptr);
  LogCapture log;
  Tween t = Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f);
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(Tweens::NewSequence().IsActive());
  EXPECT_EQ(log.Messages(LogLevel::Error).size(), 2u);

  TweenManager outer;
  TweenManagerScope outerScope(outer);
  {
    TweenManager inner;
    // Declared after its manager and so destroyed before it. Leaving the block makes the outer
    // manager current again.
    TweenManagerScope innerScope(inner);
    EXPECT_EQ(TweenManager::Current(), &inner);
  }
  EXPECT_EQ(TweenManager::Current(), &outer);
}

// What lets a still page sleep: paused tweens and ones kept at their end do not move on.
TEST_F(TweenTest, PlayingCountLeavesOutPausedAndFinishedTweens) {
  Tween looping = ValueTo(10.0f, 1.0f).SetLoops(kInfiniteLoops, LoopType::Yoyo).SetAutoKill(false);
  Tween kept = ValueTo(10.0f, 0.5f).SetAutoKill(false);
  Run(0.1f);
  EXPECT_EQ(manager.PlayingCount(), 2);
  looping.Pause();
  // The paused tween still counts as active, only not as playing.
  EXPECT_EQ(manager.PlayingCount(), 1);
  Run(1.0f);  // the kept tween reaches its end and stays alive
  EXPECT_EQ(manager.ActiveCount(), 2);
  EXPECT_EQ(manager.PlayingCount(), 0);
  looping.Play();
  EXPECT_EQ(manager.PlayingCount(), 1);
}

}  // namespace
}  // namespace eng
