// Damaged sound files must give a clip or a reason, never a crash (run under the sanitizers).
#include <gtest/gtest.h>

#include "tests/engine/audio/ogg_fixture.h"

namespace eng {
namespace {

// Deterministic damage: overwrite a few bytes, or cut the file short.
std::vector<std::vector<std::uint8_t>> Damaged(const std::vector<std::uint8_t>& good, int count) {
  std::vector<std::vector<std::uint8_t>> out;
  std::uint32_t state = 12345;
  auto next = [&state] {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
  };
  for (int i = 0; i < count; ++i) {
    auto bytes = good;
    int edits = 1 + static_cast<int>(next() % 4);
    for (int e = 0; e < edits; ++e)
      bytes[next() % bytes.size()] = static_cast<std::uint8_t>(next());
    if (i % 5 == 0) bytes.resize(next() % bytes.size());
    out.push_back(std::move(bytes));
  }
  return out;
}

void ExpectClipOrReason(const std::vector<std::uint8_t>& good, int count) {
  for (const auto& bytes : Damaged(good, count)) {
    AudioClipResult r = LoadAudioClip("damaged", bytes);
    if (r) {
      EXPECT_NE(r.value(), nullptr);
      EXPECT_LE(r.value()->Channels(), AudioClip::kMaxChannels);
    } else {
      EXPECT_EQ(r.error().message.rfind("damaged: ", 0), 0u) << r.error().message;
    }
  }
}

TEST(DamagedSoundFiles, WavGivesAClipOrAReason) {
  ExpectClipOrReason(EncodeWav(*test::Sine(2, 8000, 0.05)), 2000);
}

TEST(DamagedSoundFiles, OggGivesAClipOrAReason) {
  test::TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  auto ogg = test::EncodeWithOggenc(*test::Sine(2, 22050, 0.2), dir);
  if (ogg.empty()) GTEST_SKIP() << "oggenc (vorbis-tools) is not installed";
  ExpectClipOrReason(ogg, 500);
}

}  // namespace
}  // namespace eng
