/*
 * Plays silent clips on the simulated backend, where a sound moves on only when Update is called.
 * The fixture advances it in fixed steps, so the results depend on the number of steps and not on
 * the speed of the machine. Most tests start a source, step it and compare its position or total
 * playing time with the clip's length. The last test builds its own system, because it has to
 * destroy it while a source is still in use.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "tests/engine/audio/audio_test_util.h"

namespace eng {
namespace {

using test::SilentClip;

constexpr double kStep = 0.125;  // exact in binary, so the sums below are exact too

class SimulatedSource : public ::testing::Test {
 protected:
  // Steps the device until the source stops; the game time it took.
  double PlayedSeconds(AudioSource& source, int maxSteps = 10000) {
    // The step limit stops the loop for a source that never ends: 10000 steps are 1250 s of game
    // time. A source that is not playing gives 0.
    int steps = 0;
    while (source.IsPlaying() && steps < maxSteps) {
      Step();
      ++steps;
    }
    return steps * kStep;
  }
  void Step() { audio.Update(static_cast<float>(kStep)); }

  // Belongs to the fixture, so it outlives the sources created inside a test body.
  AudioSystem audio{{.backend = AudioBackend::Simulated}};
};

TEST_F(SimulatedSource, PlaysForClipLengthOverPitch) {
  struct Case {
    double length;
    float pitch;
  };
  auto source = audio.CreateSource();
  for (const Case& c : {Case{1.0, 1.0f}, Case{1.0, 2.0f}, Case{1.0, 0.5f}, Case{0.3, 1.0f},
                        Case{2.0, 1.02f}, Case{2.0, 0.98f}}) {
    source->SetClip(SilentClip("c", c.length));
    source->SetPitch(c.pitch);
    source->Play();
    ASSERT_TRUE(source->IsPlaying());
    double expected = c.length / static_cast<double>(c.pitch);
    double played = PlayedSeconds(*source);
    // The end is noticed only at a step, so it may come up to one step late. A 0.3 s clip at pitch
    // 1 takes 3 steps, or 0.375 s, which lies between 0.3 and 0.425.
    EXPECT_GE(played, expected) << c.length << " at pitch " << c.pitch;
    EXPECT_LT(played, expected + kStep) << c.length << " at pitch " << c.pitch;
    EXPECT_DOUBLE_EQ(source->Time(), 0.0);
  }
}

TEST_F(SimulatedSource, TimeFollowsGameTimeAndStopRewinds) {
  auto source = audio.CreateSource();
  source->SetClip(SilentClip("c", 1.0));
  source->SetPitch(2.0f);
  source->Play();
  Step();
  // Time counts seconds within the clip, so at pitch 2 a step of 0.125 s moves it by 0.25.
  EXPECT_DOUBLE_EQ(source->Time(), 2 * kStep);
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_DOUBLE_EQ(source->Time(), 0.0);
  // A further step must not bring a stopped sound back.
  Step();
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SimulatedSource, LoopingKeepsPlayingAndWraps) {
  auto source = audio.CreateSource();
  source->SetClip(SilentClip("music", 1.0));
  source->SetLoop(true);
  source->Play();
  // 8 steps make one lap of the 1 s clip, so ten laps and 3 steps leave the position at 0.375.
  for (int i = 0; i < 8 * 10 + 3; ++i) Step();
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_DOUBLE_EQ(source->Time(), 3 * kStep);
  // Switching looping off lets the current lap finish.
  source->SetLoop(false);
  // The rest of the lap is 0.625 s, or 5 steps.
  EXPECT_DOUBLE_EQ(PlayedSeconds(*source), 1.0 - 3 * kStep);
}

TEST_F(SimulatedSource, ANewClipStopsTheOldSound) {
  auto source = audio.CreateSource();
  auto first = SilentClip("first", 1.0);
  source->SetClip(first);
  source->Play();
  Step();
  source->SetClip(SilentClip("second", 0.5));
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->Clip()->Name(), "second");
  source->Play();
  EXPECT_DOUBLE_EQ(PlayedSeconds(*source), 0.5);

  // The same clip again still counts as a replacement.
  source->SetClip(first);
  source->Play();
  source->SetClip(first);
  EXPECT_FALSE(source->IsPlaying());

  source->Play();
  // Without a clip the source stops, and Play has nothing to start.
  source->SetClip(nullptr);
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SimulatedSource, PlayRestartsFromTheBeginning) {
  auto source = audio.CreateSource();
  source->SetClip(SilentClip("c", 1.0));
  source->Play();
  // Moves to 0.75 s, so a Play that went on from there would last only 0.25 s more.
  for (int i = 0; i < 6; ++i) Step();
  source->Play();
  EXPECT_DOUBLE_EQ(source->Time(), 0.0);
  EXPECT_DOUBLE_EQ(PlayedSeconds(*source), 1.0);
}

TEST_F(SimulatedSource, PauseHoldsThePositionUntilResume) {
  auto source = audio.CreateSource();
  source->SetClip(SilentClip("c", 1.0));
  source->Play();
  Step();
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(source->IsPaused());
  // 2.5 s of steps is longer than the whole clip, so the sound would have ended if paused time
  // counted.
  for (int i = 0; i < 20; ++i) Step();
  EXPECT_DOUBLE_EQ(source->Time(), kStep);
  source->Resume();
  EXPECT_TRUE(source->IsPlaying());
  // One step was played before the pause, which leaves 0.875 s.
  EXPECT_DOUBLE_EQ(PlayedSeconds(*source), 1.0 - kStep);

  // Resume without a pause does nothing; Play after a pause starts over.
  source->Resume();
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  Step();
  source->Pause();
  source->Play();
  EXPECT_FALSE(source->IsPaused());
  EXPECT_DOUBLE_EQ(source->Time(), 0.0);
}

TEST_F(SimulatedSource, MutedSoundsKeepTheirTiming) {
  auto source = audio.CreateSource();
  source->SetVolume(0.2f);
  source->SetMute(true);
  source->SetClip(SilentClip("c", 0.5));
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_DOUBLE_EQ(PlayedSeconds(*source), 0.5);
  source->SetMute(false);
  // Muting leaves the chosen volume untouched.
  EXPECT_FLOAT_EQ(source->Volume(), 0.2f);
  source->SetVolume(3.0f);
  // Volume is limited to 1, so 3 is not kept.
  EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
}

TEST_F(SimulatedSource, AnEmptyClipPlaysNothing) {
  auto source = audio.CreateSource();
  source->SetClip(SilentClip("empty", 0.0));
  // Looping is the hard case: with a length of 0 there is no lap to wrap into.
  source->SetLoop(true);
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SimulatedSource, SourcesAreIndependentAndMayGoAtAnyTime) {
  std::vector<std::unique_ptr<AudioSource>> sources;
  for (int i = 0; i < 10; ++i) {
    sources.push_back(audio.CreateSource());
    // The lengths run from 0.25 s to 2.5 s.
    sources.back()->SetClip(SilentClip("c", 0.25 * (i + 1)));
    sources.back()->Play();
  }
  Step();
  // Destroys the 1 s source in the middle of its sound; the others have to go on as before.
  sources.erase(sources.begin() + 3);
  Step();
  // Two steps make 0.25 s, exactly the length of the first clip, while the next shortest lasts 0.5
  // s.
  EXPECT_FALSE(sources[0]->IsPlaying());  // 0.25 s
  for (std::size_t i = 1; i < sources.size(); ++i) EXPECT_TRUE(sources[i]->IsPlaying()) << i;
}

TEST(SimulatedAudioSystem, SourcesOutliveTheSystemSafely) {
  std::unique_ptr<AudioSource> source;
  {
    AudioSystem audio({.backend = AudioBackend::Simulated});
    source = audio.CreateSource();
    source->SetClip(SilentClip("c", 1.0));
    source->Play();
  }
  // The system is gone, so no Update can end the sound: the source keeps its last state and still
  // obeys Stop.
  EXPECT_TRUE(source->IsPlaying());
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace eng
