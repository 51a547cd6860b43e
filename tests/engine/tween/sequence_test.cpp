/*
 * Plays sequences built from tweens, intervals and callbacks on the fixture's clock and checks
 * values and callback order. Part supplies linear tweens that each write one slot of values, Note
 * supplies callbacks that write their name to events, and Run moves time on, split into the given
 * number of frames. A sequence is treated as a position on a timeline, so playing back, jumping,
 * looping and nesting must give the same values at the same position. Tests that use a sequence
 * after its end switch off auto-kill.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "engine/core/lifetime.h"
#include "engine/core/log.h"
#include "tests/engine/tween/tween_fixture.h"

namespace eng {
namespace {

using Events = std::vector<std::string>;

class SequenceTest : public TweenFixture {
 protected:
  // One slot for each part number, 0 to 3, so parts that overlap in time can be told apart.
  std::array<float, 4> values{};

  // values[i] from 0 to 1, linear.
  Tween Part(int i, float duration) {
    // The lambdas hold the slot's address, not the index. The array lives in the fixture and does
    // not move while the test runs.
    float* v = &values[static_cast<std::size_t>(i)];
    return Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, duration)
        .SetEase(Ease::Linear);
  }
};

TEST_F(SequenceTest, StepsArePlacedByAppendJoinInsertAndIntervals) {
  // Steps are placed first and then moved by PrependInterval, so the times beside them are one
  // second later than where they were put. Insert takes a time on the timeline; Join starts
  // together with the last appended part. The length is 1 + 0.5 + 1, plus the prepended 1, which
  // makes 3.5.
  Sequence s = Tweens::NewSequence()
                   .Append(Part(0, 1.0f))    // 1 to 2 after the prepended second
                   .Join(Part(1, 0.5f))      // 1 to 1.5
                   .AppendInterval(0.5f)
                   .Append(Part(2, 1.0f))    // 2.5 to 3.5
                   .Insert(0.25f, Part(3, 0.25f))  // 1.25 to 1.5
                   .PrependInterval(1.0f)
                   .SetEase(Ease::Linear)
                   .SetAutoKill(false);
  EXPECT_FLOAT_EQ(s.Duration(), 3.5f);
  struct Case {
    float time;
    std::array<float, 4> expected;
  };
  // Forward, then back and forth: the sequence is its time position.
  const Case cases[] = {
      {0.5f, {0, 0, 0, 0}},      {1.5f, {0.5f, 1, 0, 1}}, {3.0f, {1, 1, 0.5f, 1}},
      {1.375f, {0.375f, 0.75f, 0, 0.5f}}, {3.5f, {1, 1, 1, 1}}, {0.0f, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    // At 1.375 part 0 is 0.375 seconds in and reads 0.375, part 1 is at 0.375 / 0.5 = 0.75, and
    // part 3 is at 0.125 / 0.25 = 0.5.
    s.Goto(c.time);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(values[i], c.expected[i], 1e-4) << i;
  }
}

TEST_F(SequenceTest, CallbacksFireOnceEachWayAtAnyFrameRate) {
  // With one frame the whole second passes in a single step, which must still run each callback it
  // crosses, in order.
  for (int frames : {1, 4, 40}) {
    SCOPED_TRACE(frames);
    events.clear();
    Sequence s = Tweens::NewSequence()
                     .Append(Part(0, 1.0f))
                     .InsertCallback(0.0f, Note("at 0"))
                     .InsertCallback(0.5f, Note("at 0.5"))
                     .AppendCallback(Note("at end"))
                     .SetAutoKill(false);
    Run(1.0f, frames);  // 4 frames land exactly on 0.5
    // Runs on past the end, where "at end" must not fire again.
    Run(1.0f, frames);
    EXPECT_EQ(events, (Events{"at 0", "at 0.5", "at end"}));
    s.PlayBackwards();
    Run(2.0f, frames);
    EXPECT_EQ(events, (Events{"at 0", "at 0.5", "at end", "at end", "at 0.5", "at 0"}));
    // Auto-kill is off, so without this the sequence would live on into the next round.
    s.Kill();
  }
}

TEST_F(SequenceTest, RewindRunsThePassedCallbacksOnlyWhenAsked) {
  for (bool runCallbacks : {false, true}) {
    SCOPED_TRACE(runCallbacks);
    events.clear();
    // The last round left both parts at 1, and a part reads its start value from here, so it would
    // have nowhere to move.
    values = {};
    Sequence s = Tweens::NewSequence()
                     .AppendCallback(Note("a"))
                     .Append(Part(0, 1.0f))
                     .AppendCallback(Note("b"))
                     .Append(Part(1, 1.0f))
                     .AppendCallback(Note("c"))
                     .OnRewind(Note("rewound"));
    // At 1.5 the sequence has passed "a" at 0 and "b" at 1, but not "c" at 2. The rewind therefore
    // crosses "b" first and then "a".
    Run(1.5f);
    s.Rewind({.runCallbacks = runCallbacks});
    EXPECT_EQ(values, (std::array<float, 4>{}));
    EXPECT_FALSE(s.IsPlaying());
    // OnRewind counts as one of the callbacks: it stays silent too unless they were asked for. The
    // values go back either way.
    EXPECT_EQ(events, runCallbacks ? (Events{"a", "b", "b", "a", "rewound"}) : (Events{"a", "b"}));
    // Played again, every callback is due again.
    events.clear();
    s.Play();
    Run(2.0f);
    EXPECT_EQ(events, (Events{"a", "b", "c"}));
  }
}

TEST_F(SequenceTest, StartCallbackPrecedesTheFirstStartValue) {
  // A page fade: made while the fader shows some old alpha; the start resets it.
  Color fader{0, 0, 0, 0.7f};
  bool fading = false;
  int midpoints = 0;
  auto get = [&fader] { return fader; };
  auto set = [&fader](Color c) { fader = c; };
  // The first part reads its start value after OnStart has set the alpha to 0, so at 0.25 seconds
  // it is 0.5. Read at creation, the start would be 0.7 and the alpha 0.85.
  Tweens::NewSequence()
      .Append(Tweens::AlphaTo(get, set, 1.0f, 0.5f).SetEase(Ease::Linear))
      .AppendCallback([&] {
        ++midpoints;
        EXPECT_FLOAT_EQ(fader.a, 1.0f);
      })
      .Append(Tweens::AlphaTo(get, set, 0.0f, 0.5f).SetEase(Ease::Linear))
      .OnStart([&] {
        fading = true;
        fader.a = 0.0f;
      })
      .OnComplete([&] { fading = false; });
  EXPECT_FALSE(fading);  // not at the call: at the first update
  Run(0.25f);
  EXPECT_TRUE(fading);
  EXPECT_NEAR(fader.a, 0.5f, 1e-4);
  // Now at 0.75, half way through the fade-out. The tolerance is wider because 30 small steps add
  // up rounding errors.
  Run(0.5f, 30);
  EXPECT_EQ(midpoints, 1);
  EXPECT_NEAR(fader.a, 0.5f, 1e-3);
  // Only 0.25 seconds are left, so this completes the sequence, and auto-kill then removes it from
  // the manager.
  Run(0.3f, 18);
  EXPECT_EQ(midpoints, 1);
  EXPECT_FALSE(fading);
  EXPECT_EQ(fader.a, 0.0f);
  EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(SequenceTest, ItsEaseBendsTheWholeTimelineOverThePartsOwnEases) {
  // A popup's opening: parts keep the default ease, the sequence eases in-out quartic.
  Sequence s = Tweens::NewSequence()
                   .Append(Tweens::To([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f))
                   .SetEase(Ease::InOutQuart)
                   .SetAutoKill(false)
                   .Pause();
  s.Rewind();
  s.PlayForward();
  Run(0.25f);
  // The eases apply one after the other: the sequence's turns 0.25 into the timeline position
  // 0.03125, and the part's own ease is then applied to that position.
  const double bent = EaseValue(Ease::InOutQuart, 0.25);
  EXPECT_NEAR(value, EaseValue(kDefaultEase, bent), 1e-6);
  Run(1.0f);
  EXPECT_EQ(value, 1.0f);
  // Closing plays the same way back.
  s.PlayBackwards();
  // Going back 0.75 from the end gives position 0.25 again, so the value must match the one on the
  // way in.
  Run(0.75f);
  EXPECT_NEAR(value, EaseValue(kDefaultEase, bent), 1e-6);
}

TEST_F(SequenceTest, StepsAtTimeZeroAnswerBothEndsOfAKeptSequence) {
  // A panel whose opened and closed steps both sit at time 0; each checks the state.
  bool showing = false;
  // The order of the two steps is what makes this work. Forward, the closing step runs first and
  // finds nothing showing, then the opening step reports "opened". Backward they run in reverse:
  // the opening step finds the panel showing and stays quiet, then the closing step reports
  // "closed".
  Sequence s = Tweens::NewSequence()
                   .InsertCallback(0.0f, [&] {
                     if (showing) events.push_back("closed");
                     showing = false;
                   })
                   .InsertCallback(0.0f, [&] {
                     if (!showing) events.push_back("opened");
                     showing = true;
                   })
                   .Insert(0.0f, Part(0, 1.0f))
                   .SetAutoKill(false)
                   .Pause();
  Run(1.0f);
  EXPECT_TRUE(events.empty());
  s.PlayForward();
  Run(0.5f);
  EXPECT_EQ(events, Events{"opened"});
  // Turned round half way, it goes back from where it is.
  s.PlayBackwards();
  Run(0.25f);
  EXPECT_NEAR(values[0], 0.25f, 1e-4);
  Run(1.0f);
  EXPECT_FALSE(showing);
  EXPECT_EQ(events, (Events{"opened", "closed"}));
  // Opened again, then put back at once without its steps.
  s.PlayForward();
  Run(0.5f);
  showing = false;
  // A plain rewind runs no steps, so nothing reports "closed", and the test has to reset the flag
  // itself.
  s.Rewind();
  EXPECT_EQ(values[0], 0.0f);
  EXPECT_EQ(events, (Events{"opened", "closed", "opened"}));
}

TEST_F(SequenceTest, NestedSequencesPlayInsideTheirParent) {
  Sequence inner = Tweens::NewSequence()
                       .Append(Part(0, 1.0f))
                       .AppendCallback(Note("inner end"))
                       .OnComplete(Note("inner complete"))
                       .OnRewind(Note("inner rewind"));
  Sequence outer = Tweens::NewSequence()
                       .AppendInterval(0.5f)
                       .Append(inner)
                       .Append(Part(1, 1.0f))
                       .SetAutoKill(false);
  EXPECT_FLOAT_EQ(outer.Duration(), 2.5f);
  // Appending hands the inner sequence to the outer one, so the manager updates only the outer.
  EXPECT_EQ(manager.ActiveCount(), 1);
  inner.Kill();  // driven by its parent: ignored
  Run(1.0f);
  EXPECT_NEAR(values[0], 0.5f, 1e-4);
  // The total is now 1.6, and part 1 starts at 0.5 + 1.0 = 1.5, so it has moved by 0.1.
  Run(0.6f);
  EXPECT_NEAR(values[1], 0.1f, 1e-4);
  EXPECT_EQ(events, (Events{"inner end", "inner complete"}));
  outer.PlayBackwards();
  Run(2.0f);
  EXPECT_EQ(values, (std::array<float, 4>{}));
  // On the way back the inner callback fires again and OnRewind follows at the inner start, but
  // OnComplete belongs to the way forward only.
  EXPECT_EQ(events, (Events{"inner end", "inner complete", "inner end", "inner rewind"}));
}

TEST_F(SequenceTest, AnEmptySequenceCompletesAtItsFirstUpdate) {
  Tweens::NewSequence().OnStart(Note("start")).OnComplete(Note("complete"));
  EXPECT_TRUE(events.empty());
  // An update is needed but no time: a step of zero seconds is enough to start and to finish.
  Run(0.0f);
  EXPECT_EQ(events, (Events{"start", "complete"}));
  EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(SequenceTest, RefusesStepsItCannotTake) {
  LogCapture log;
  Tween started = Part(0, 1.0f);
  Sequence other = Tweens::NewSequence();
  Tween taken = Part(1, 1.0f);
  other.Append(taken);
  Run(0.5f);  // `started` and `other` are under way

  Sequence s = Tweens::NewSequence();
  // Refused in turn: a tween already under way, one that belongs to another sequence, the sequence
  // itself and an empty handle. Each costs one warning and leaves the length at 0.
  s.Append(started).Append(taken).Append(s).Append(Tween{});
  EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 4u);
  EXPECT_EQ(s.Duration(), 0.0f);
  // A sequence that has started takes no more steps, so its length stays at 1.
  other.Append(Part(2, 1.0f));
  EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 5u);
  EXPECT_FLOAT_EQ(other.Duration(), 1.0f);
  // What was refused plays on by itself.
  Run(0.5f);
  // Being refused did not stop the tween: its two halves of a second add up to its full length.
  EXPECT_EQ(values[0], 1.0f);
}

TEST_F(SequenceTest, LoopsReplayOrMirrorTheirSteps) {
  struct Case {
    LoopType type;
    Events expected;
    float endValue;
  };
  // Restart plays the second loop forward again. Yoyo plays it backward, so "end" comes before
  // "mid" and the value finishes at 0.
  const Case cases[] = {
      {LoopType::Restart, {"mid", "end", "mid", "end"}, 1.0f},
      {LoopType::Yoyo, {"mid", "end", "end", "mid"}, 0.0f},
  };
  for (const Case& c : cases) {
    for (int frames : {1, 3, 50}) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << ", " << frames);
      events.clear();
      values[0] = 0.0f;
      Tweens::NewSequence()
          .Append(Part(0, 1.0f))
          .InsertCallback(0.5f, Note("mid"))
          .AppendCallback(Note("end"))
          .SetLoops(2, c.type);
      // Half way through the second loop, where both types read 0.5, one rising and the other
      // falling.
      Run(1.5f, frames);
      EXPECT_NEAR(values[0], 0.5f, 1e-4);
      Run(1.0f, frames);
      EXPECT_EQ(events, c.expected);
      EXPECT_EQ(values[0], c.endValue);
    }
  }
}

TEST_F(SequenceTest, TargetsDieInsideAndAround) {
  auto widget = std::make_unique<Lifetime>();
  // The target is set on one part, so its death freezes that part at 0.5 while the joined part and
  // the callback carry on.
  Tweens::NewSequence()
      .Append(Part(0, 1.0f).SetTarget(widget->Token()))
      .Join(Part(1, 1.0f))
      .AppendCallback(Note("end"));
  Run(0.5f);
  widget.reset();  // only that part goes quiet
  Run(1.0f);
  EXPECT_NEAR(values[0], 0.5f, 1e-4);
  EXPECT_EQ(values[1], 1.0f);
  EXPECT_EQ(events, Events{"end"});

  auto page = std::make_unique<Lifetime>();
  // Here the whole sequence has the target, so its death ends everything, the pending callback
  // included.
  Sequence s = Tweens::NewSequence().Append(Part(2, 1.0f)).AppendCallback(Note("late")).SetTarget(page->Token());
  Run(0.5f);
  page.reset();
  Run(1.0f);
  EXPECT_NEAR(values[2], 0.5f, 1e-4);
  EXPECT_EQ(events, Events{"end"});
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, KillWithCompletionRunsTheRemainingSteps) {
  Sequence s = Tweens::NewSequence()
                   .Append(Part(0, 1.0f))
                   .AppendCallback(Note("middle"))
                   .Append(Part(1, 1.0f))
                   .OnComplete(Note("complete"));
  Run(0.5f);
  // Passing true plays the rest at once, in the usual order: the middle step, the second part,
  // then OnComplete.
  s.Kill(true);
  EXPECT_EQ(values[1], 1.0f);
  EXPECT_EQ(events, (Events{"middle", "complete"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, CallbacksMayRewindOrKillTheirOwnSequence) {
  // A spark: at its end it puts itself back for the next use.
  Sequence spark = Tweens::NewSequence().Append(Part(0, 1.0f)).Append(Part(1, 0.5f));
  // The lambda holds a copy of the handle, and copies refer to the same sequence. Rewinding inside
  // OnComplete also keeps it from being auto-killed, so it can be played again.
  spark.OnComplete([spark] { spark.Rewind(); });
  Run(2.0f);
  EXPECT_EQ(values, (std::array<float, 4>{}));
  EXPECT_TRUE(spark.IsActive());
  spark.Rewind();
  // Having rewound itself, the sequence would otherwise stay active during the rest of the test.
  spark.Kill();
  EXPECT_FALSE(spark.IsActive());

  // From a step in the middle of a move: the rest of that move is dropped.
  Sequence rewinder = Tweens::NewSequence();
  // The variable is made in a statement of its own so that the lambda can capture a valid handle.
  rewinder.Append(Part(2, 1.0f)).AppendCallback([rewinder] { rewinder.Rewind(); }).AppendCallback(Note("after"));
  Sequence killer = Tweens::NewSequence();
  killer.AppendCallback([killer] { killer.Kill(); }).Append(Part(3, 1.0f)).AppendCallback(Note("after"));
  // One step would cross all the callbacks. The rewind at 1.0 drops the "after" due at the same
  // time, and the kill at 0 stops part 3 from ever moving.
  Run(2.0f);
  EXPECT_EQ(values[2], 0.0f);
  EXPECT_FALSE(rewinder.IsPlaying());
  EXPECT_EQ(values[3], 0.0f);
  EXPECT_FALSE(killer.IsActive());
  EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace eng
