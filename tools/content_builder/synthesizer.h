// Renders a note recipe to samples. A loop is rendered on a ring the length of the loop,
// so notes and echoes that ring past the end continue at the start and the loop joins
// without a click.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/content_builder/note_recipe.h"

namespace content {

inline constexpr int kSampleRate = 22050;

// Mono samples in -1..1 whose peak equals the recipe's level.
std::vector<float> RenderRecipe(const NoteRecipe& recipe, int sampleRate = kSampleRate);

// 16-bit PCM mono WAV; throws ContentError naming the path on failure.
void WriteWav(const std::vector<float>& samples, int sampleRate, const std::string& path);

}  // namespace content
