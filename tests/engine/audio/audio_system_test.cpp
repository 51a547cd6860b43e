/*
 * Runs the audio system on its simulated backend and on OpenAL, and checks playback, logging and
 * what the device holds. Simulated time moves only through Update, so those checks are exact.
 * OpenAL plays in real time, so its tests poll with WaitUntil and skip where no output opens.
 * Calls to Update with large steps stand for long quiet spells without making the test wait for
 * them.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "engine/audio/audio_system.h"
#include "engine/audio/openal_audio_device.h"
#include "engine/core/log.h"
#include "tests/engine/audio/audio_test_util.h"

namespace eng {
namespace {

// OpenAL Soft's null output needs no sound card and stays quiet; set before OpenAL reads
// its configuration, unless the person running the tests chose another output.
const bool kNullOutputChosen = [] {
  // The last argument 0 leaves a value that is already set alone. As the initialiser of a
  // namespace constant this runs before main, and so before a test opens a device. The result is
  // true only if "null" is the value in effect.
  setenv("ALSOFT_DRIVERS", "null", 0);
  const char* drivers = getenv("ALSOFT_DRIVERS");
  return drivers != nullptr && std::strcmp(drivers, "null") == 0;
}();

constexpr const char* kSilentPrefix = "No sound device could be opened (";

// Polls until `done` holds or five seconds of real time pass, and returns false on the time limit.
// Update gets 0.005, the same 5 ms as the sleep, so the system's clock roughly keeps up with the
// real one.
bool WaitUntil(AudioSystem& audio, const std::function<bool()>& done) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    audio.Update(0.005f);
  }
  return true;
}

TEST(AudioSystem, SimulatedWhenAskedWithoutAWord) {
  LogCapture log;
  AudioSystem audio({.backend = AudioBackend::Simulated});
  EXPECT_EQ(audio.Backend(), AudioBackend::Simulated);
  EXPECT_TRUE(audio.IsSilent());
  // Checks entries of every level, not just warnings: a simulated device that was asked for is no
  // news.
  EXPECT_TRUE(log.Entries().empty());
}

TEST(AudioSystem, RunsSilentWithOneWarningWhenNoDeviceOpens) {
  LogCapture log;
  // A device name that should exist nowhere makes opening fail even on a machine with working
  // sound.
  AudioSystem audio({.backend = AudioBackend::OpenAl, .deviceName = "gridlo-no-such-output"});
  EXPECT_TRUE(audio.IsSilent());
  auto warnings = log.Messages(LogLevel::Warning);
  ASSERT_EQ(warnings.size(), 1u);
  // rfind with position 0 matches only at the start, so this asks whether the warning begins with
  // the prefix.
  EXPECT_EQ(warnings[0].rfind(kSilentPrefix, 0), 0u) << warnings[0];
  EXPECT_NE(warnings[0].find("gridlo-no-such-output"), std::string::npos) << warnings[0];

  // Silent play keeps the timing the game relies on.
  auto source = audio.CreateSource();
  // The clip lasts 0.5 s: after the first 0.25 s it is halfway, and the second 0.25 s brings it
  // exactly to its end.
  source->SetClip(test::SilentClip("c", 0.5));
  source->Play();
  audio.Update(0.25f);
  EXPECT_TRUE(source->IsPlaying());
  audio.Update(0.25f);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 1u);
}

TEST(AudioSystem, OpenAlDeviceOpensOrReportsFailureCleanly) {
  LogCapture log;
  AudioSystem audio({.backend = AudioBackend::OpenAl});
  // With the null output there is no sound card to blame, so a failure to open counts as an error
  // here instead of leading to the skip below.
  if (kNullOutputChosen) {
    ASSERT_EQ(audio.Backend(), AudioBackend::OpenAl);
  }
  if (audio.IsSilent()) {
    auto warnings = log.Messages(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].rfind(kSilentPrefix, 0), 0u) << warnings[0];
    GTEST_SKIP() << "no OpenAL output here: " << warnings[0];
  }
  EXPECT_TRUE(log.Messages(LogLevel::Warning).empty());
  EXPECT_NE(audio.DeviceDescription().find("OpenAL"), std::string::npos);

  // OpenAL has one current context, so a second device is refused, not opened over it.
  OpenAlDeviceResult second = OpenOpenAlDevice();
  EXPECT_FALSE(second.device);
  EXPECT_NE(second.error.find("already open"), std::string::npos) << second.error;

  // 1100 frames of two samples at 22050 a second make about 50 ms of stereo sound.
  auto stereo = AudioClip::FromSamples("blip", 2, 22050, std::vector<std::int16_t>(2 * 1100)).value();
  auto source = audio.CreateSource();
  source->SetClip(stereo);
  source->SetPitch(1.02f);
  source->SetVolume(0.5f);
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  source->Pause();
  EXPECT_TRUE(source->IsPaused());
  EXPECT_FALSE(source->IsPlaying());
  source->Resume();
  EXPECT_TRUE(source->IsPlaying());
  // Giving a playing source another clip stops it; it does not go on with the new one until Play
  // is called.
  source->SetClip(test::SilentClip("other", 0.05));
  EXPECT_FALSE(source->IsPlaying());
  // The source has already moved to another clip, so this drops the test's own last hold on the
  // first one.
  stereo.reset();
  audio.Update(0.0f);  // the first clip's buffer is no longer used by anyone

  source->Play();
  EXPECT_TRUE(WaitUntil(audio, [&] { return !source->IsPlaying(); }))
      << "a 50 ms sound never ended";
  EXPECT_DOUBLE_EQ(source->Time(), 0.0);

  auto looping = audio.CreateSource();
  looping->SetClip(source->Clip());
  looping->SetLoop(true);
  looping->Play();
  // 150 ms is three times the clip's 50 ms, so a source that did not loop would have finished by
  // now.
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  EXPECT_TRUE(looping->IsPlaying());
  looping->Stop();
  EXPECT_FALSE(looping->IsPlaying());
  EXPECT_TRUE(log.Messages(LogLevel::Warning).empty());
}

// A quiet output pauses, so a still page wakes no mixer; the next sound wakes it and plays
// to its end, and a paused source keeps it asleep.
TEST(AudioSystem, OpenAlOutputPausesWhenQuietAndWakesForTheNextSound) {
  AudioSystem audio({.backend = AudioBackend::OpenAl});
  if (audio.IsSilent()) GTEST_SKIP() << "no OpenAL output here";
  auto source = audio.CreateSource();
  source->SetClip(test::SilentClip("blip", 0.05));
  source->Play();
  // Five seconds is far beyond the quiet time needed for a pause, but the 50 ms sound has only
  // just begun in real time, so none of it may count as quiet.
  audio.Update(5.0f);
  EXPECT_FALSE(audio.OutputPaused()) << "paused while a sound plays";
  ASSERT_TRUE(WaitUntil(audio, [&] { return !source->IsPlaying(); }));
  // One quiet second is too short for a pause, and 1 + 1.5 = 2.5 seconds is enough. The wait above
  // adds only a little to this.
  audio.Update(1.0f);
  EXPECT_FALSE(audio.OutputPaused()) << "paused before the output was quiet for a while";
  audio.Update(1.5f);
  if (!audio.OutputPaused()) GTEST_SKIP() << "this OpenAL cannot pause its output";

  source->Play();
  EXPECT_FALSE(audio.OutputPaused());
  EXPECT_TRUE(WaitUntil(audio, [&] { return !source->IsPlaying(); })) << "a woken output never played the sound";

  source->Play();
  source->Pause();
  // Three seconds is longer than the 2.5 that were enough above, so only the paused source could
  // be keeping the output awake.
  audio.Update(3.0f);
  EXPECT_TRUE(audio.OutputPaused()) << "a paused source kept the output running";
  source->Resume();
  // Resume must wake the output itself, since no Update runs in between.
  EXPECT_FALSE(audio.OutputPaused());
  EXPECT_TRUE(source->IsPlaying());
}

// A clip's sound goes to the device when it first plays; music is let go once no source
// holds it, effects stay for the next time.
TEST(AudioSystem, OpenAlHoldsMusicOnlyWhilePlayedAndKeepsEffects) {
  LogCapture log;
  AudioSystem audio({.backend = AudioBackend::OpenAl});
  if (audio.IsSilent()) GTEST_SKIP() << "no OpenAL output here";
  // At 4 s the first clip is treated as music and at 0.1 s the second as an effect. The test keeps
  // its own pointers to both throughout, so a falling count comes from sources letting go and not
  // from a clip being destroyed.
  const AudioClipPtr music = test::SilentClip("track", 4.0);
  const AudioClipPtr effect = test::SilentClip("click", 0.1);
  auto source = audio.CreateSource();
  source->SetClip(music);
  EXPECT_EQ(audio.HeldClipCount(), 0u) << "a clip chosen but not played is uploaded";
  source->Play();
  EXPECT_EQ(audio.HeldClipCount(), 1u);
  auto second = audio.CreateSource();
  second->SetClip(music);
  second->Play();
  // `second` still has the music, so the count stays at 1, and the effect is not uploaded until it
  // plays, which makes 2. Once `second` lets go, the music leaves and the effect alone remains.
  source->SetClip(effect);
  EXPECT_EQ(audio.HeldClipCount(), 1u) << "music let go while another source plays it";
  source->Play();
  EXPECT_EQ(audio.HeldClipCount(), 2u);
  second->SetClip(nullptr);
  EXPECT_EQ(audio.HeldClipCount(), 1u);
  source->SetClip(nullptr);
  EXPECT_EQ(audio.HeldClipCount(), 1u) << "the effect stays for its next play";
  // Music that was let go is uploaded again when played, next to the effect that stayed: 2 in all.
  source->SetClip(music);
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(audio.HeldClipCount(), 2u);
  // Destroying a source releases its clip just as SetClip(nullptr) does, so the music goes and the
  // effect is the one left.
  source.reset();
  second.reset();
  EXPECT_EQ(audio.HeldClipCount(), 1u);
  EXPECT_TRUE(log.Messages(LogLevel::Warning).empty());
}

}  // namespace
}  // namespace eng
