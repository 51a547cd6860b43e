// Ogg Vorbis files for tests, made at test time by the vorbis-tools encoder.
#pragma once

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/wav.h"
#include "tests/engine/audio/audio_test_util.h"

namespace eng::test {

// A 440 Hz tone with the same value in every channel, interleaved frame by frame. The peak of
// 12000 stays well inside the 16-bit range; 0.5 s at 22050 gives 11025 frames.
inline AudioClipPtr Sine(int channels, int rate, double seconds) {
  auto frames = static_cast<std::size_t>(seconds * rate);
  std::vector<std::int16_t> samples;
  for (std::size_t i = 0; i < frames; ++i) {
    double v = std::sin(2.0 * std::numbers::pi * 440.0 * static_cast<double>(i) / rate);
    for (int c = 0; c < channels; ++c) samples.push_back(static_cast<std::int16_t>(v * 12000.0));
  }
  return AudioClip::FromSamples("sine", channels, rate, std::move(samples)).value();
}

// A file that cannot be opened gives an empty vector.
inline std::vector<std::uint8_t> ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Empty when the encoder is not installed.
inline std::vector<std::uint8_t> EncodeWithOggenc(const AudioClip& clip, const TempDir& dir) {
  // A non-zero status means that the shell found no such command.
  if (std::system("command -v oggenc >/dev/null 2>&1") != 0) return {};
  auto wav = dir.path() / "in.wav";
  auto ogg = dir.path() / "out.ogg";
  // The file names are fixed, so a second call with the same folder overwrites the first call's
  // files.
  WriteFile(wav, EncodeWav(clip));
  // The quotes keep a path with spaces together as one argument.
  std::string command = "oggenc -Q -o '" + ogg.string() + "' '" + wav.string() + "'";
  if (std::system(command.c_str()) != 0) return {};
  return ReadAll(ogg);
}

}  // namespace eng::test
