// The loudness of the sounds in a resource folder (see tools/nonogram/sound_rules.h).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace puzzle_tool {

// Effects within kMaxEffectLoudnessSpreadDb of each other, music tracks between the two
// music loudness limits, every peak below kMaxSoundPeakDb. Files that cannot be decoded
// are left to the other checks.
void CheckSoundLevels(const std::filesystem::path& resourceDir, std::vector<std::string>& faults);

}  // namespace puzzle_tool
