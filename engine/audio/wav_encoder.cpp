/*
 * Writes a clip as a WAV file in memory: a 44-byte header with one fmt and one data chunk, then
 * the samples. The helpers only append, so the order of the calls in EncodeWav is the layout of
 * the file.
 */
#include <string_view>

#include "engine/audio/wav.h"

namespace eng {
namespace {

void PutTag(std::vector<std::uint8_t>& out, std::string_view tag) {
  for (char c : tag) out.push_back(static_cast<std::uint8_t>(c));
}

void PutU16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  PutU16(out, v & 0xFFFF);
  PutU16(out, v >> 16);
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const AudioClip& clip) {
  constexpr std::uint32_t kBytesPerSample = 2;
  auto channels = static_cast<std::uint32_t>(clip.Channels());
  auto rate = static_cast<std::uint32_t>(clip.SampleRate());
  auto dataSize = static_cast<std::uint32_t>(clip.Samples().size() * kBytesPerSample);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataSize);
  PutTag(out, "RIFF");
  // Counts what follows this field: 4 for "WAVE", 24 for the fmt chunk, 8 for the data chunk's
  // header, then the samples.
  PutU32(out, 36 + dataSize);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutU32(out, 16);
  PutU16(out, 1);  // PCM
  PutU16(out, channels);
  PutU32(out, rate);
  // Bytes per second: 44100 Hz stereo gives 44100 * 2 * 2 = 176400.
  PutU32(out, rate * channels * kBytesPerSample);
  PutU16(out, channels * kBytesPerSample);
  PutU16(out, 16);
  PutTag(out, "data");
  PutU32(out, dataSize);
  for (std::int16_t s : clip.Samples()) PutU16(out, static_cast<std::uint16_t>(s));
  return out;
}

}  // namespace eng
