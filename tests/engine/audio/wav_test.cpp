/*
 * Builds WAV files in memory from field descriptions and checks what DecodeWav and EncodeWav make
 * of them. A table of accepted formats runs through one parameterised test that compares the
 * clip's name, channels, rate, samples and frame count. Further tests cover extra chunks, refusals
 * with their reasons, cuts at every length, and a trip from clip to bytes and back. Both good and
 * bad headers come from MakeWav, so a case sets just the fields it is about and leaves the rest to
 * the defaults of WavFields.
 */
#include <gtest/gtest.h>

#include "engine/audio/wav.h"
#include "tests/engine/audio/audio_test_util.h"

namespace eng {
namespace {

using test::Le16;
using test::MakeWav;
using test::WavFields;

struct DecodeCase {
  const char* label;
  WavFields fields;
  int channels;
  std::vector<std::int16_t> expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the label in failure
// output instead of the struct's raw bytes.
void PrintTo(const DecodeCase& c, std::ostream* os) {
  *os << c.label;
}

class WavDecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(WavDecodeTest, DecodesToSixteenBitFrames) {
  const DecodeCase& c = GetParam();
  AudioClipResult r = DecodeWav("tone", MakeWav(c.fields));
  // The message is streamed only when the assertion fails, so error() is not asked of a result
  // that holds a clip.
  ASSERT_TRUE(r) << r.error().message;
  EXPECT_EQ(r.value()->Name(), "tone");
  EXPECT_EQ(r.value()->Channels(), c.channels);
  EXPECT_EQ(r.value()->SampleRate(), static_cast<int>(c.fields.sampleRate));
  EXPECT_EQ(r.value()->Samples(), c.expected);
  // Samples() counts the values of all channels together, so Stereo16 with 4 samples over 2
  // channels has 2 frames.
  EXPECT_EQ(r.value()->FrameCount(), c.expected.size() / static_cast<std::size_t>(c.channels));
}

// An 8-bit byte b is expected as (b - 128) * 256, so 0 gives -32768, 255 gives 32512 and 129 gives
// 256. The label also becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Formats, WavDecodeTest,
    ::testing::Values(
        DecodeCase{
            "Mono16", {.data = Le16({0, 1, -1, 32767, -32768})}, 1, {0, 1, -1, 32767, -32768}},
        DecodeCase{"Stereo16",
                   {.channels = 2, .data = Le16({100, -100, 200, -200})},
                   2,
                   {100, -100, 200, -200}},
        // 8-bit samples are unsigned around 128.
        DecodeCase{
            "Mono8", {.bitsPerSample = 8, .data = {0, 128, 255, 129}}, 1, {-32768, 0, 32512, 256}},
        DecodeCase{"Stereo8",
                   {.channels = 2, .bitsPerSample = 8, .data = {0, 255, 128, 128}},
                   2,
                   {-32768, 32512, 0, 0}},
        DecodeCase{"Extensible16",
                   {.channels = 2, .sampleRate = 44100, .data = Le16({5, 6}), .extensible = true},
                   2,
                   {5, 6}},
        // A partial last frame carries no whole sound and is dropped.
        DecodeCase{"PartialFrameDropped", {.channels = 2, .data = Le16({1, 2, 3})}, 2, {1, 2}},
        DecodeCase{"Empty", {.data = {}}, 1, {}}),
    [](const auto& param) { return std::string(param.param.label); });

TEST(WavDecode, SkipsOtherChunksIncludingOddSizedOnes) {
  WavFields f{.sampleRate = 22050, .data = Le16({7, 8, 9})};
  // RIFF pads an odd-sized chunk to an even length, so a reader that skipped just LIST's 3 bytes
  // would look for the next tag one byte too early.
  auto bytes = MakeWav(f, {{"LIST", {1, 2, 3}}, {"fact", {4, 0, 0, 0}}});
  AudioClipResult r = DecodeWav("x", bytes);
  ASSERT_TRUE(r) << r.error().message;
  EXPECT_EQ(r.value()->Samples(), (std::vector<std::int16_t>{7, 8, 9}));
  EXPECT_NEAR(r.value()->LengthSeconds(), 3.0 / 22050.0, 1e-12);
}

// The vector is taken by value, so the caller's copy stays whole. drop must not exceed its size,
// because the unsigned subtraction would wrap.
std::vector<std::uint8_t> Truncated(std::vector<std::uint8_t> bytes, std::size_t drop) {
  bytes.resize(bytes.size() - drop);
  return bytes;
}

// Writes the file by hand so that one required chunk can be left out. The RIFF size stays 0, yet
// the expected errors are about the absent chunk, so the decoder must get past that field.
std::vector<std::uint8_t> WithoutChunk(const char* tag) {
  WavFields f{.data = Le16({1, 2})};
  std::vector<std::uint8_t> out;
  test::PutBytes(out, "RIFF");
  test::PutLe(out, 0, 4);
  test::PutBytes(out, "WAVE");
  // Comparing through std::string compares the text; two bare char pointers would compare
  // addresses.
  if (std::string(tag) != "fmt ") test::PutChunk(out, "fmt ", test::FmtChunkBody(f));
  if (std::string(tag) != "data") test::PutChunk(out, "data", f.data);
  return out;
}

TEST(WavDecode, RejectsBadFilesWithTheReason) {
  // Four samples make 8 bytes behind an 8-byte chunk header. Dropping 3 bytes leaves a header that
  // promises 8 with 5 present. Dropping 20 takes the whole data chunk and 4 bytes of the chunk
  // before it, which gives the more general reason.
  const WavFields good{.data = Le16({1, 2, 3, 4})};
  struct Case {
    std::vector<std::uint8_t> bytes;
    const char* reason;
  };
  const std::vector<Case> cases = {
      {{}, "not a WAV file"},
      {{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '}, "not a WAV file"},
      {{'O', 'g', 'g', 'S', 0, 0, 0, 0, 0, 0, 0, 0, 0}, "not a WAV file"},
      {Truncated(MakeWav(good), 3), "truncated: the sound data"},
      {Truncated(MakeWav(good), 20), "truncated: a chunk"},
      {WithoutChunk("fmt "), "sound data comes before its fmt chunk"},
      {WithoutChunk("data"), "no sound data"},
      {MakeWav({.format = 3, .bitsPerSample = 32, .data = {}}), "IEEE float"},
      {MakeWav({.format = 2, .data = {}}), "ADPCM"},
      {MakeWav({.format = 3, .bitsPerSample = 32, .data = {}, .extensible = true}), "IEEE float"},
      {MakeWav({.bitsPerSample = 24, .data = {}}), "24-bit PCM"},
      {MakeWav({.channels = 3, .data = {}}), "3 channels"},
      {MakeWav({.channels = 0, .data = {}}), "0 channels"},
      {MakeWav({.sampleRate = 0, .data = {}}), "sample rate 0"},
      {MakeWav({.channels = 2, .blockAlign = 2, .data = {}}), "block size 2"},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    AudioClipResult r = DecodeWav("bad", cases[i].bytes);
    EXPECT_FALSE(r) << "case " << i;
    EXPECT_NE(r.error().message.find(cases[i].reason), std::string::npos) << "case " << i << ": " << r.error().message;
    // rfind from position 0 can match only at the very start.
    EXPECT_EQ(r.error().message.rfind("bad: ", 0), 0u) << "case " << i << " names the clip: " << r.error().message;
  }
}

TEST(WavDecode, RejectsEveryTruncationOfAValidFile) {
  auto bytes = MakeWav({.channels = 2, .data = Le16({1, 2, 3, 4})}, {{"LIST", {1, 2, 3}}});
  // The last byte is the data chunk's own content, so any cut loses part of a chunk.
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    // The loop stops one byte short of the full length, so the intact file is never offered.
    std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<long>(size));
    EXPECT_FALSE(DecodeWav("cut", cut)) << "size " << size;
  }
}

TEST(WavEncode, RoundTripsThroughTheDecoder) {
  // Both 16-bit extremes are included, so clipping or a wrong offset on the way through would
  // show.
  auto clip = AudioClip::FromSamples("s", 2, 48000, {1, -2, 300, -32768, 32767, 0}).value();
  ASSERT_TRUE(clip);
  AudioClipResult back = DecodeWav("s", EncodeWav(*clip));
  ASSERT_TRUE(back) << back.error().message;
  EXPECT_EQ(back.value()->Channels(), 2);
  EXPECT_EQ(back.value()->SampleRate(), 48000);
  EXPECT_EQ(back.value()->Samples(), clip->Samples());
}

}  // namespace
}  // namespace eng
