// Holds rendered sounds to the loudness rules (tools/nonogram/sound_rules.h) before any is
// written; throws ContentError naming the recipe at fault.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace content {

using RenderedSounds = std::vector<std::pair<std::string, std::vector<float>>>;  // recipe path, samples

void CheckEffectLevels(const RenderedSounds& effects);
void CheckMusicLevels(const RenderedSounds& music);

}  // namespace content
