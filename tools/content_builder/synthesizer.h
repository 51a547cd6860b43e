// Renders a note recipe to samples. A loop is rendered on a ring the length of the loop,
// so notes and echoes that ring past the end continue at the start and the loop joins
// without a click.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "tools/content_builder/note_recipe.h"

namespace content {

inline constexpr int kSampleRate = 22050;

// Mono samples in -1..1 mastered to the recipe's loudness, else with its level as their
// peak; a fault names `origin`.
std::vector<float> RenderRecipe(const NoteRecipe& recipe, int sampleRate = kSampleRate,
                                const std::string& origin = "sound recipe");

// The samples as a mono 16-bit clip named `name` (clamped to -1..1, rounded), ready for
// the engine's encoders; throws ContentError naming `name` if no clip can be made.
eng::AudioClipPtr ToClip(const std::vector<float>& samples, int sampleRate, const std::string& name);

}  // namespace content
