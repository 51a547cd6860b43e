/*
 * Measures the effects listed in GameFacts and the .ogg tracks found in Sounds/Bgm, and appends a
 * readable message to faults for each limit broken. Effects are judged against one another, so
 * their loop only gathers the two extremes and the verdict follows it, while tracks are judged
 * singly against fixed limits. Both kinds pass through Decode and CheckPeak.
 */
#include "tools/puzzle_tool/sound_level_rules.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "engine/audio/loudness.h"
#include "engine/audio/ogg.h"
#include "engine/audio/wav.h"
#include "game/support/game_facts.h"
#include "nonogram/picture.h"
#include "tools/nonogram/sound_rules.h"

namespace puzzle_tool {
namespace {

using Decoded = std::vector<float>;

std::optional<Decoded> Decode(const std::filesystem::path& path, bool ogg) {
  const auto bytes = nonogram::ReadFileBytes(path);
  if (!bytes.ok()) return std::nullopt;
  const eng::AudioClipResult clip = ogg ? eng::DecodeOgg(path.string(), bytes.value()) : eng::DecodeWav(path.string(), bytes.value());
  if (!clip) return std::nullopt;
  return eng::ToFloatSamples(clip.value()->Samples());
}

std::string Db(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f dBFS", value);
  return text;
}

void CheckPeak(const std::string& name, const Decoded& sound, std::vector<std::string>& faults) {
  const double peak = eng::PeakDb(sound);
  // A peak exactly at the limit is already a fault.
  if (peak >= nonogram::kMaxSoundPeakDb) {
    faults.push_back(name + ": peaks at " + Db(peak) + "; sounds must peak below " + Db(nonogram::kMaxSoundPeakDb));
  }
}

}  // namespace

void CheckSoundLevels(const std::filesystem::path& resourceDir, std::vector<std::string>& faults) {
  std::string loudest, quietest;
  double most = eng::kSilenceDb, least = 0.0;
  for (std::string_view effect : GameFacts::kEffectNames) {
    const std::string name = "Sounds/Efx/" + std::string(effect) + ".wav";
    const std::optional<Decoded> sound = Decode(resourceDir / name, false);
    if (!sound) continue;
    CheckPeak(name, *sound, faults);
    const double loudness = eng::RmsDb(*sound);
    // An empty name means nothing has decoded yet, so the first effect becomes both extremes
    // whatever its level. Levels of -20, -17.5 and -21 end as -17.5 and -21, a spread of 3.5,
    // which is over the limit of 3.
    if (loudest.empty() || loudness > most) most = loudness, loudest = name;
    if (quietest.empty() || loudness < least) least = loudness, quietest = name;
  }
  if (!loudest.empty() && most - least > nonogram::kMaxEffectLoudnessSpreadDb) {
    // The message spells the limit out as text, so a changed constant stops the build until the
    // wording follows.
    static_assert(nonogram::kMaxEffectLoudnessSpreadDb == 3.0, "the fault below says 3 dB");
    char spread[64];
    std::snprintf(spread, sizeof spread, " is %.1f dB louder than ", most - least);
    faults.push_back(loudest + " (" + Db(most) + ")" + spread + quietest + " (" + Db(least) +
                     "); effects must lie within 3 dB of each other");
  }
  const std::filesystem::path music = resourceDir / "Sounds" / "Bgm";
  std::error_code error;
  std::vector<std::filesystem::path> tracks;
  // With an error code, a folder that cannot be opened yields an empty range instead of an
  // exception, and no track is checked.
  for (const auto& entry : std::filesystem::directory_iterator(music, error)) {
    if (entry.path().extension() == ".ogg") tracks.push_back(entry.path());
  }
  // Directory order is unspecified; sorting keeps the faults in the same order from run to run.
  std::sort(tracks.begin(), tracks.end());
  for (const std::filesystem::path& track : tracks) {
    const std::string name = "Sounds/Bgm/" + track.filename().string();
    const std::optional<Decoded> sound = Decode(track, true);
    if (!sound) continue;
    CheckPeak(name, *sound, faults);
    const double loudness = eng::RmsDb(*sound);
    if (loudness < nonogram::kMinMusicLoudnessDb || loudness > nonogram::kMaxMusicLoudnessDb) {
      faults.push_back(name + ": plays at " + Db(loudness) + " RMS; music is mastered to " +
                       Db(nonogram::kMinMusicLoudnessDb) + " to " + Db(nonogram::kMaxMusicLoudnessDb));
    }
  }
}

}  // namespace puzzle_tool
