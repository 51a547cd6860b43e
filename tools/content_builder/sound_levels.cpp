/*
 * Judges rendered sounds by level, using measurements from the audio engine and limits from the
 * sound rules. Effects and music go through the same peak test first; effects are then compared
 * with one another by RMS level, while a music track is judged alone against a fixed range. The
 * samples are only read, and the first breach throws, so sounds later in the list may go
 * unmeasured.
 */
#include "tools/content_builder/sound_levels.h"

#include <cstdio>

#include "engine/audio/loudness.h"
#include "tools/content_builder/content_error.h"
#include "tools/nonogram/sound_rules.h"

namespace content {
namespace {

void CheckPeak(const std::string& path, const std::vector<float>& samples) {
  const double peak = eng::PeakDb(samples);
  // A peak exactly at the limit already fails, in line with the "below" in the message.
  if (peak < nonogram::kMaxSoundPeakDb) return;
  char text[96];
  std::snprintf(text, sizeof text, "peaks at %.1f dBFS; sounds must peak below %.1f dBFS (give a loudness)", peak,
                nonogram::kMaxSoundPeakDb);
  throw ContentError(path, text);
}

}  // namespace

void CheckEffectLevels(const RenderedSounds& effects) {
  // Both pointers stay null only for an empty list, which passes. They point into `effects`, so
  // the loop must bind its elements by reference.
  const std::pair<std::string, std::vector<float>>* loudest = nullptr;
  const std::pair<std::string, std::vector<float>>* quietest = nullptr;
  double most = 0.0, least = 0.0;
  for (const auto& effect : effects) {
    CheckPeak(effect.first, effect.second);
    const double loudness = eng::RmsDb(effect.second);
    if (!loudest || loudness > most) most = loudness, loudest = &effect;
    if (!quietest || loudness < least) least = loudness, quietest = &effect;
  }
  // Comparing the two extremes covers every pair: levels of -12, -15 and -18 dB give a spread of 6
  // dB, and the loudest is reported as the one at fault.
  if (loudest && most - least > nonogram::kMaxEffectLoudnessSpreadDb) {
    char text[160];
    std::snprintf(text, sizeof text, "is %.1f dB louder than %s; effects must lie within %.0f dB of each other",
                  most - least, quietest->first.c_str(), nonogram::kMaxEffectLoudnessSpreadDb);
    throw ContentError(loudest->first, text);
  }
}

void CheckMusicLevels(const RenderedSounds& music) {
  for (const auto& [path, samples] : music) {
    CheckPeak(path, samples);
    const double loudness = eng::RmsDb(samples);
    if (loudness >= nonogram::kMinMusicLoudnessDb && loudness <= nonogram::kMaxMusicLoudnessDb) continue;
    char text[128];
    std::snprintf(text, sizeof text, "plays at %.1f dBFS RMS; music is mastered to %.0f to %.0f dBFS (\"loudness\")",
                  loudness, nonogram::kMinMusicLoudnessDb, nonogram::kMaxMusicLoudnessDb);
    throw ContentError(path, text);
  }
}

}  // namespace content
