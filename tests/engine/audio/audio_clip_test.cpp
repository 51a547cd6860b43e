/*
 * Checks the ways a clip is made: from samples in memory, from bytes whose format is recognised by
 * content, and from files on disk. Each way gives a result holding either a clip or an error
 * message, and the failure tests look for the reason inside that message. Clips loaded from a file
 * put off decoding, so those tests check the state before they ask for samples.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "tests/engine/audio/audio_test_util.h"

namespace eng {
namespace {

TEST(AudioClip, FromSamplesKnowsItsLength) {
  // 8000 samples in 2 channels make 4000 frames, which last 0.5 s at 8000 frames a second.
  auto r = AudioClip::FromSamples("beep", 2, 8000, std::vector<std::int16_t>(2 * 4000));
  ASSERT_TRUE(r) << r.error().message;
  EXPECT_EQ(r.value()->FrameCount(), 4000u);
  EXPECT_DOUBLE_EQ(r.value()->LengthSeconds(), 0.5);
  // No samples at all is still a valid clip, and an equal name does not mean an equal Id.
  auto other = AudioClip::FromSamples("beep", 2, 8000, {}).value();
  EXPECT_NE(r.value()->Id(), other->Id());
}

TEST(AudioClip, FromSamplesRejectsShapesNoDeviceCanPlay) {
  struct Case {
    int channels;
    int rate;
    std::size_t samples;
    const char* reason;
  };
  // Each row is refused for the reason beside it; in the last, 3 samples in 2 channels would be
  // one and a half frames.
  for (const Case& c : {Case{0, 8000, 0, "0 channels"}, Case{3, 8000, 3, "3 channels"},
                        Case{1, 0, 1, "sample rate 0"}, Case{1, -5, 1, "sample rate -5"},
                        Case{1, AudioClip::kMaxSampleRate + 1, 1, "out of range"},
                        Case{2, 8000, 3, "whole number of frames"}}) {
    auto r = AudioClip::FromSamples("c", c.channels, c.rate, std::vector<std::int16_t>(c.samples));
    EXPECT_FALSE(r);
    EXPECT_NE(r.error().message.find(c.reason), std::string::npos) << r.error().message;
  }
}

TEST(LoadAudioClip, ChoosesTheDecoderFromTheBytes) {
  // The default header is mono with 16 bits, so two values are two frames.
  auto wav = test::MakeWav({.data = test::Le16({1, 2})});
  auto r = LoadAudioClip("w", wav);
  ASSERT_TRUE(r) << r.error().message;
  EXPECT_EQ(r.value()->FrameCount(), 2u);

  const std::vector<std::uint8_t> text = {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'};
  auto unknown = LoadAudioClip("t", text);
  EXPECT_FALSE(unknown);
  EXPECT_EQ(unknown.error().message, "t: not a WAV or Ogg Vorbis file");
}

TEST(LoadAudioClipFile, NamesTheClipAfterTheFileAndReportsMissingFiles) {
  test::TempDir temp;
  ASSERT_FALSE(temp.path().empty());
  const auto& dir = temp.path();
  auto path = dir / "basic_button.wav";
  test::WriteFile(path, test::MakeWav({.data = test::Le16({1, 2, 3})}));
  auto r = LoadAudioClipFile(path.string());
  ASSERT_TRUE(r) << r.error().message;
  EXPECT_EQ(r.value()->Name(), "basic_button");

  // The name without its extension also opens the error message.
  auto missing = LoadAudioClipFile((dir / "nothing.wav").string());
  EXPECT_FALSE(missing);
  EXPECT_NE(missing.error().message.find("nothing: no file at"), std::string::npos) << missing.error().message;
  // A folder exists at this path but is refused as well.
  EXPECT_FALSE(LoadAudioClipFile(dir.string()));
}

// A file's samples wait until they are first asked for; its length is known at once, and
// a damaged header is still refused at load.
TEST(LoadAudioClipFile, AWavFileIsConvertedOnFirstUse) {
  test::TempDir temp;
  const auto path = temp.path() / "music.wav";
  const auto bytes = test::MakeWav({.channels = 2, .data = test::Le16({1, -2, 3, -4, 5, -6})});
  test::WriteFile(path, bytes);
  auto r = LoadAudioClipFile(path.string());
  ASSERT_TRUE(r) << r.error().message;
  // Has to come before Samples(), which decodes the clip and keeps the result.
  EXPECT_FALSE(r.value()->IsDecoded());
  // 6 samples in 2 channels are 3 frames, known here without decoding.
  EXPECT_EQ(r.value()->FrameCount(), 3u);
  const std::vector<std::int16_t> expected = LoadAudioClip("music", bytes).value()->Samples();
  // A device that copies the sound gets it without the clip keeping a copy too.
  std::vector<std::int16_t> handed;
  // The span only borrows the samples, so they are copied out inside the callback.
  r.value()->ReadSamples([&](std::span<const std::int16_t> s) { handed.assign(s.begin(), s.end()); });
  EXPECT_EQ(handed, expected);
  EXPECT_FALSE(r.value()->IsDecoded());
  EXPECT_EQ(r.value()->Samples(), expected);
  EXPECT_TRUE(r.value()->IsDecoded());

  auto cut = bytes;
  // Leaves 9 of the 12 data bytes while the header still announces 12, so the load itself fails
  // instead of the later first use.
  cut.resize(cut.size() - 3);
  test::WriteFile(path, cut);
  auto damaged = LoadAudioClipFile(path.string());
  EXPECT_FALSE(damaged);
  EXPECT_NE(damaged.error().message.find("truncated"), std::string::npos) << damaged.error().message;
}

}  // namespace
}  // namespace eng
