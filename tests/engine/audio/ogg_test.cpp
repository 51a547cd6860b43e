/*
 * Encodes a generated tone with the external oggenc tool, decodes the result and compares it with
 * the original, then repeats the decoding with bytes cut or overwritten. Vorbis is lossy, so the
 * comparison with the original uses length and loudness, while two decodings of the same bytes
 * must match exactly. Tests that need the encoder skip when it yields no bytes; the one with
 * made-up data runs everywhere.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/ogg.h"
#include "tests/engine/audio/ogg_fixture.h"

namespace eng {
namespace {

using test::EncodeWithOggenc;
using test::Sine;

// Root mean square, used as a measure of loudness. The sum is a double because one square can
// reach about 1.07 billion and a few of them would overflow an int; no samples give 0 instead of a
// division by zero.
double Rms(const std::vector<std::int16_t>& s) {
  double sum = 0.0;
  for (std::int16_t v : s) sum += static_cast<double>(v) * v;
  return s.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(s.size()));
}

// The parameter is the channel count.
class OggRoundTrip : public ::testing::TestWithParam<int> {};

TEST_P(OggRoundTrip, DecodesWhatTheEncoderWrote) {
  const int channels = GetParam();
  test::TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  AudioClipPtr original = Sine(channels, 22050, 0.5);
  auto bytes = EncodeWithOggenc(*original, dir);
  if (bytes.empty()) GTEST_SKIP() << "oggenc (vorbis-tools) is not installed";

  AudioClipResult r = LoadAudioClip("music", bytes);
  ASSERT_TRUE(r) << r.error().message;
  EXPECT_EQ(r.value()->Name(), "music");
  EXPECT_EQ(r.value()->Channels(), channels);
  EXPECT_EQ(r.value()->SampleRate(), 22050);
  EXPECT_NEAR(r.value()->LengthSeconds(), original->LengthSeconds(), 0.01);
  // Allows the loudness to differ by a tenth of the original's.
  EXPECT_NEAR(Rms(r.value()->Samples()), Rms(original->Samples()), 0.1 * Rms(original->Samples()));

  // Cut short, the stream fails with a reason instead of yielding garbage or crashing.
  for (std::size_t keep : {std::size_t{0}, std::size_t{30}, bytes.size() / 8}) {
    // Keeps nothing, 30 bytes or an eighth of the file; each has to fail with a message that
    // starts with the clip's name.
    std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<long>(keep));
    AudioClipResult bad = DecodeOgg("cut", cut);
    EXPECT_FALSE(bad) << "kept " << keep;
    EXPECT_EQ(bad.error().message.rfind("cut: ", 0), 0u) << bad.error().message;
  }
}

// Music files wait for their first play to be decoded; their length is known at once.
TEST(OggFile, IsDecodedOnFirstUseWithTheSameSound) {
  test::TempDir dir;
  AudioClipPtr original = Sine(2, 22050, 0.5);
  auto bytes = EncodeWithOggenc(*original, dir);
  if (bytes.empty()) GTEST_SKIP() << "oggenc (vorbis-tools) is not installed";
  const auto path = dir.path() / "track.ogg";
  test::WriteFile(path, bytes);
  AudioClipResult file = LoadAudioClipFile(path.string());
  ASSERT_TRUE(file) << file.error().message;
  // Read before Samples() below, which triggers the decoding.
  EXPECT_FALSE(file.value()->IsDecoded());
  const AudioClipResult now = LoadAudioClip("track", bytes);
  EXPECT_EQ(file.value()->FrameCount(), now.value()->FrameCount());
  EXPECT_EQ(file.value()->Samples(), now.value()->Samples());
  EXPECT_TRUE(file.value()->IsDecoded());
}

// Names the two runs Mono and Stereo, where the default would be an index.
INSTANTIATE_TEST_SUITE_P(Channels, OggRoundTrip, ::testing::Values(1, 2),
                         [](const auto& param) { return param.param == 1 ? "Mono" : "Stereo"; });

// The decoder would allocate by these lengths and free pointers it never set.
TEST(OggDecode, RejectsCommentLengthsThatRunPastTheirHeader) {
  test::TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  auto bytes = EncodeWithOggenc(*Sine(1, 8000, 0.1), dir);
  if (bytes.empty()) GTEST_SKIP() << "oggenc (vorbis-tools) is not installed";
  // A Vorbis comment header starts with packet type 3 and the word vorbis; the escape ends at the
  // v, which is no hex digit.
  const std::string tag = "\x03vorbis";
  auto header = std::search(bytes.begin(), bytes.end(), tag.begin(), tag.end());
  ASSERT_NE(header, bytes.end());
  auto vendorLength = header + static_cast<long>(tag.size());
  // The vendor length is a 4-byte little-endian number, and its low two bytes are enough for a
  // short string. With a length of 44, the comment count starts 4 + 44 = 48 bytes after the tag.
  auto vendor = static_cast<long>(*vendorLength) | (static_cast<long>(*(vendorLength + 1)) << 8);
  auto commentCount = vendorLength + 4 + vendor;

  for (auto field : {vendorLength, commentCount}) {
    auto damaged = bytes;
    // The iterators point into the undamaged bytes, so the position is carried over to the copy as
    // an offset.
    auto at = damaged.begin() + (field - bytes.begin());
    // Makes the field 0xFEFEFEFE, about 4.28 billion, far more than the header can hold.
    std::fill(at, at + 4, std::uint8_t{0xFE});
    AudioClipResult r = DecodeOgg("bad", damaged);
    EXPECT_FALSE(r);
    EXPECT_EQ(r.error().message, "bad: corrupt Ogg Vorbis comment header");
  }
}

TEST(OggDecode, RejectsDataThatIsNotVorbis) {
  // Starts with the marker of an Ogg page, so only what follows shows that this is no Vorbis
  // stream.
  std::vector<std::uint8_t> garbage = {'O', 'g', 'g', 'S'};
  for (int i = 0; i < 200; ++i) garbage.push_back(static_cast<std::uint8_t>(i * 37));
  AudioClipResult r = LoadAudioClip("noise", garbage);
  EXPECT_FALSE(r);
  EXPECT_EQ(r.error().message.rfind("noise: ", 0), 0u) << r.error().message;
  // The message has to give a reason after the name.
  EXPECT_GT(r.error().message.size(), std::string("noise: ").size());
}

}  // namespace
}  // namespace eng
