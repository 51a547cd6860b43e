/*
 * Drives an AudioSystem on the simulated backend with clips whose files turn up only when a test
 * puts a result into a Delivery. A clip made by AudioClip::Later holds two callbacks, one that
 * asks for the file and one that looks whether it is there. Play asks, and each audio update then
 * looks again while the source waits. The tests check when a wait begins, ends, is called off or
 * fails, and how often the file is asked for.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "tests/engine/audio/audio_test_util.h"

namespace eng {
namespace {

using test::SilentClip;

// A clip whose file arrives when the test says so.
struct Delivery {
  int requests = 0;
  // Empty while the file is on its way; afterwards it holds either a clip or an Error, and both
  // end the wait.
  std::optional<AudioClipResult> arrived;

  // Both callbacks capture this, so the Delivery must stay alive and in place for as long as its
  // clip may call them.
  AudioClipPtr Clip(const std::string& name) {
    return AudioClip::Later(name, {[this] { ++requests; }, [this] { return arrived; }});
  }
};

class LaterClipTest : public ::testing::Test {
 protected:
  // An eighth of a second is exact in binary, so eight steps add up to exactly one second.
  void Step() { audio.Update(0.125f); }

  AudioSystem audio{{.backend = AudioBackend::Simulated}};
  Delivery delivery;
};

TEST_F(LaterClipTest, APlayedClipStartsWhenItsFileArrives) {
  AudioClipPtr clip = delivery.Clip("chapter_3");
  auto source = audio.CreateSource();
  source->SetClip(clip);
  EXPECT_FALSE(clip->HasArrived());
  EXPECT_EQ(delivery.requests, 0) << "a clip is asked for when it is played, not when it is chosen";

  source->Play();
  EXPECT_TRUE(source->IsWaiting());
  EXPECT_TRUE(source->IsPlaying()) << "a play list must not skip a track on its way";
  Step();
  Step();
  EXPECT_TRUE(source->IsWaiting());
  EXPECT_EQ(delivery.requests, 1);

  delivery.arrived = SilentClip("chapter_3", 1.0);
  Step();
  EXPECT_FALSE(source->IsWaiting());
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_TRUE(clip->HasArrived());
  EXPECT_EQ(clip->Name(), "chapter_3");
  EXPECT_DOUBLE_EQ(clip->LengthSeconds(), 1.0);
  EXPECT_EQ(clip->Samples().size(), 1000u);
  // It plays for its length from the moment it started, then ends.
  for (int i = 0; i < 8; ++i) Step();
  // The clip started in the step that found it, and 8 x 0.125 s has used up its 1.0 s.
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(LaterClipTest, AnArrivedClipPlaysAtOnceFromAnySource) {
  AudioClipPtr clip = delivery.Clip("playlist_1");
  delivery.arrived = SilentClip("playlist_1", 0.5);
  auto first = audio.CreateSource();
  first->SetClip(clip);
  first->Play();
  // The file was there before Play, so no Step is needed to start it.
  EXPECT_FALSE(first->IsWaiting());
  EXPECT_TRUE(first->IsPlaying());
  auto second = audio.CreateSource();
  second->SetClip(clip);
  second->Play();
  EXPECT_TRUE(second->IsPlaying());
  EXPECT_EQ(delivery.requests, 1) << "an arrived clip is not asked for again";
}

// What the player turned off or moved away from stays silent when its file arrives.
TEST_F(LaterClipTest, AStoppedOrReplacedWaitDoesNotStartLater) {
  struct Case {
    const char* name;
    std::function<void(AudioSource&)> cancel;
  };
  const std::vector<Case> cases = {
      {"stopped", [](AudioSource& s) { s.Stop(); }},
      {"paused", [](AudioSource& s) { s.Pause(); }},
      {"another clip", [](AudioSource& s) { s.SetClip(SilentClip("other", 1.0)); }},
  };
  for (const Case& c : cases) {
    // A fresh Delivery for each case, so that an earlier case's arrived file cannot start this
    // one.
    Delivery late;
    auto source = audio.CreateSource();
    source->SetClip(late.Clip("chapter_5"));
    source->Play();
    c.cancel(*source);
    EXPECT_FALSE(source->IsWaiting()) << c.name;
    late.arrived = SilentClip("chapter_5", 1.0);
    Step();
    // With another clip set, silence also shows that SetClip does not carry the earlier Play over
    // to the new clip.
    EXPECT_FALSE(source->IsPlaying()) << c.name;
  }
}

TEST_F(LaterClipTest, ASourceGoneWhileWaitingIsForgotten) {
  auto source = audio.CreateSource();
  source->SetClip(delivery.Clip("chapter_2"));
  source->Play();
  source.reset();
  delivery.arrived = SilentClip("chapter_2", 1.0);
  Step();  // must not touch the source that is gone (the sanitizers watch)
  SUCCEED();
}

// A file that could not be downloaded or read leaves the source silent; the next Play asks
// for it again.
TEST_F(LaterClipTest, AFailedArrivalIsAskedForAgainByTheNextPlay) {
  AudioClipPtr clip = delivery.Clip("chapter_4");
  auto source = audio.CreateSource();
  source->SetClip(clip);
  source->Play();
  delivery.arrived = AudioClipResult(Error{"chapter_4 could not be downloaded"});
  Step();
  Step();
  EXPECT_FALSE(clip->HasArrived());
  EXPECT_EQ(delivery.requests, 1);

  // The file is ready now, but the failure ended the wait, so the next Step does not look.
  delivery.arrived = SilentClip("chapter_4", 1.0);
  Step();
  EXPECT_FALSE(clip->HasArrived()) << "a failure is not asked about again before the next Play";
  source->Play();
  EXPECT_EQ(delivery.requests, 2);
  EXPECT_TRUE(clip->HasArrived());
  EXPECT_TRUE(source->IsPlaying());
}

}  // namespace
}  // namespace eng
