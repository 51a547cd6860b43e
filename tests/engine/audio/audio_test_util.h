// Small builders for audio tests: WAV bytes with any header fields, and clips in memory.
#pragma once


#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "tests/support/temp_folder.h"

namespace eng::test {

struct WavFields {
  std::uint16_t format = 1;
  std::uint16_t channels = 1;
  std::uint32_t sampleRate = 8000;
  std::uint16_t bitsPerSample = 16;
  int blockAlign = -1;  // -1: the right value for channels and bits
  std::vector<std::uint8_t> data{};
  bool extensible = false;  // wrap the format in an extensible fmt chunk
};

inline void PutBytes(std::vector<std::uint8_t>& out, std::string_view s) {
  for (char c : s) out.push_back(static_cast<std::uint8_t>(c));
}

inline void PutLe(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}

inline void PutChunk(std::vector<std::uint8_t>& out, std::string_view tag,
                     const std::vector<std::uint8_t>& body) {
  PutBytes(out, tag);
  PutLe(out, static_cast<std::uint32_t>(body.size()), 4);
  out.insert(out.end(), body.begin(), body.end());
  if (body.size() % 2 == 1) out.push_back(0);
}

inline std::vector<std::uint8_t> FmtChunkBody(const WavFields& f) {
  std::uint32_t align = f.blockAlign >= 0
                            ? static_cast<std::uint32_t>(f.blockAlign)
                            : static_cast<std::uint32_t>(f.channels) * (f.bitsPerSample / 8u);
  std::vector<std::uint8_t> fmt;
  PutLe(fmt, f.extensible ? 0xFFFEu : f.format, 2);
  PutLe(fmt, f.channels, 2);
  PutLe(fmt, f.sampleRate, 4);
  PutLe(fmt, f.sampleRate * align, 4);
  PutLe(fmt, align, 2);
  PutLe(fmt, f.bitsPerSample, 2);
  if (f.extensible) {
    PutLe(fmt, 22, 2);               // size of the extension
    PutLe(fmt, f.bitsPerSample, 2);  // valid bits
    PutLe(fmt, 0, 4);                // channel mask
    PutLe(fmt, f.format, 2);         // sub-format code, then the rest of its GUID
    for (int i = 0; i < 14; ++i) fmt.push_back(0);
  }
  return fmt;
}

// `before` chunks (tag, body) go between fmt and data, as other writers put them.
inline std::vector<std::uint8_t> MakeWav(
    const WavFields& f,
    const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& before = {}) {
  std::vector<std::uint8_t> body;
  PutBytes(body, "WAVE");
  PutChunk(body, "fmt ", FmtChunkBody(f));
  for (const auto& [tag, chunk] : before) PutChunk(body, tag, chunk);
  PutChunk(body, "data", f.data);
  std::vector<std::uint8_t> out;
  PutBytes(out, "RIFF");
  PutLe(out, static_cast<std::uint32_t>(body.size()), 4);
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

inline std::vector<std::uint8_t> Le16(std::initializer_list<std::int16_t> samples) {
  std::vector<std::uint8_t> out;
  for (std::int16_t s : samples) PutLe(out, static_cast<std::uint16_t>(s), 2);
  return out;
}

// A silent mono clip of the given length at 1000 frames a second.
inline AudioClipPtr SilentClip(const std::string& name, double seconds) {
  auto frames = static_cast<std::size_t>(seconds * 1000.0 + 0.5);
  return AudioClip::FromSamples(name, 1, 1000, std::vector<std::int16_t>(frames)).value();
}

using TempDir = eng::testing::TempFolder;

inline void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

}  // namespace eng::test
