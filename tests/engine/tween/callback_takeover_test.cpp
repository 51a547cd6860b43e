// Callbacks that control their own tween, or others, in the middle of a move.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

#include "engine/core/lifetime.h"
#include "tests/engine/tween/tween_fixture.h"

namespace eng {
namespace {

using Events = std::vector<std::string>;

class CallbackTakeoverTest : public TweenFixture {
 protected:
  // Part(i, ...) tweens values[i], so the parts of one sequence can be checked apart from each
  // other.
  std::array<float, 2> values{};

  // Tweens entry i from whatever it holds to 1. With a duration of 1 and a start of 0 the entry
  // equals the seconds played, which is why a Goto to 0.75 must leave 0.75. The lambdas keep a
  // pointer into the fixture, so the array must outlive the tween.
  Tween Part(int i, float duration) {
    float* v = &values[static_cast<std::size_t>(i)];
    return Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, duration)
        .SetEase(Ease::Linear);
  }
};

TEST_F(CallbackTakeoverTest, AStepThatTakesOverDecidesWhatTheRestOfTheMoveDoes) {
  struct Case {
    const char* control;
    std::function<void(Sequence&)> takeOver;
    Events events;  // after one update past the end
    float value;
    bool active;
    bool playing;
  };
  const Case cases[] = {
      {"kill", [](Sequence& s) { s.Kill(); }, {"actor"}, 1.0f, false, false},
      {"rewind", [](Sequence& s) { s.Rewind(); }, {"actor"}, 0.0f, true, false},
      {"restart", [](Sequence& s) { s.Restart(); }, {"actor"}, 0.0f, true, true},
      {"goto", [](Sequence& s) { s.Goto(0.75f); }, {"actor"}, 0.75f, true, false},
      // The steps the frame passed after the one that completes it still run, once.
      {"complete", [](Sequence& s) { s.Complete(); }, {"actor", "after", "complete"}, 1.0f, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    events.clear();
    // The cases share one fixture, and a part starts from the value it finds, so both the log and
    // the floats go back to empty and zero first.
    values = {};
    Sequence s = Tweens::NewSequence();
    s.Append(Part(0, 1.0f))
        .InsertCallback(0.25f,
                        [this, &c, s]() mutable {
                          events.push_back("actor");
                          c.takeOver(s);
                        })
        .InsertCallback(0.5f, Note("after"))
        .OnComplete(Note("complete"))
        .SetAutoKill(true);
    // One update of 2 s passes 0.25, 0.5 and the end at 1 s together, so a missing "after" or
    // "complete" is the work of the takeover alone.
    Run(2.0f);
    EXPECT_EQ(events, c.events);
    EXPECT_NEAR(values[0], c.value, 1e-4);
    EXPECT_EQ(s.IsActive(), c.active);
    EXPECT_EQ(s.IsPlaying(), c.playing);
    // Rewound, restarted and jumped sequences are still alive here and would write values[0]
    // during the next case.
    s.Kill();
  }
}

TEST_F(CallbackTakeoverTest, ALoopEndSeesItsOwnMomentWhenAFrameCrossesSeveralLoops) {
  std::vector<float> seen;
  Tween t = ValueTo(10.0f, 1.0f).SetLoops(3, LoopType::Restart).SetAutoKill(false);
  t.OnStepComplete([&] { seen.push_back(t.Elapsed()); });
  Run(2.5f);
  // Had the callback seen the time of the whole frame, both entries would be 2.5.
  EXPECT_EQ(seen, (std::vector<float>{1.0f, 2.0f}));
  EXPECT_NEAR(value, 5.0f, 1e-4);
  t.Kill();

  // Restarted at its first loop end, the frame's other loops never happen.
  seen.clear();
  // The second tween reads its start from value, which the first left at 5.
  value = 0.0f;
  Tween restarted = ValueTo(10.0f, 1.0f).SetLoops(3, LoopType::Restart);
  restarted.OnStepComplete([&] {
    seen.push_back(restarted.Elapsed());
    if (seen.size() == 1) restarted.Restart();
  });
  Run(2.5f);
  EXPECT_EQ(seen, std::vector<float>{1.0f});
  // The restart at 1 s drops the remaining 1.5 s of the frame, so value is back at the start and
  // not partly along.
  EXPECT_EQ(value, 0.0f);
  EXPECT_TRUE(restarted.IsPlaying());
  Run(0.5f);
  EXPECT_NEAR(value, 5.0f, 1e-4);
}

TEST_F(CallbackTakeoverTest, ACompletionThatRestartsKeepsTheTweenAlive) {
  int completions = 0;
  Tween t = ValueTo(10.0f, 1.0f);
  t.OnComplete([&] {
    if (++completions < 3) t.Restart();
  });
  // Each update finishes one pass. The fourth finds a dead tween, so the count stays at 3.
  for (int i = 0; i < 4; ++i) Run(1.0f);
  EXPECT_EQ(completions, 3);
  EXPECT_EQ(value, 10.0f);
  EXPECT_FALSE(t.IsActive());  // the third completion left it alone: auto-killed
}

TEST_F(CallbackTakeoverTest, APartKilledByASiblingsCallbackStaysWhereItWas) {
  auto second = std::make_unique<Lifetime>();
  Tweens::NewSequence()
      .Append(Part(0, 1.0f).OnComplete([&] { second.reset(); }))
      .Join(Part(1, 1.0f).SetTarget(second->Token()).OnUpdate(Note("second moved")).OnComplete(Note("second done")))
      .AppendCallback(Note("end"));
  Run(0.5f);
  // Drops the "second moved" notes of the first half, so that any later one would show up.
  events.clear();
  Run(1.0f);  // the first part ends and kills the second's target at the same moment
  EXPECT_EQ(values[0], 1.0f);
  EXPECT_NEAR(values[1], 0.5f, 1e-4);
  EXPECT_EQ(events, Events{"end"});
}

TEST_F(CallbackTakeoverTest, ACallbackMayDriveAnotherTweenThroughItsOwnCallbacks) {
  Tween other = ValueTo(10.0f, 1.0f).OnStart(Note("other start")).OnComplete(Note("other complete"));
  // Paused, it cannot advance by itself: what the log shows comes from Complete() inside the
  // sequence's callback, start callback included.
  other.Pause();
  Tweens::NewSequence()
      .Append(Part(0, 1.0f))
      .InsertCallback(0.25f, [&] { other.Complete(); })
      .InsertCallback(0.5f, Note("after"));
  Run(2.0f);
  EXPECT_EQ(events, (Events{"other start", "other complete", "after"}));
  EXPECT_EQ(value, 10.0f);
  EXPECT_EQ(values[0], 1.0f);
  EXPECT_FALSE(other.IsActive());
}

}  // namespace
}  // namespace eng
