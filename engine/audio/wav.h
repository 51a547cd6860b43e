// RIFF/WAVE with 8- or 16-bit PCM: the format of the game's effect and music files.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace eng {

AudioClipResult DecodeWav(std::string name, std::span<const std::uint8_t> bytes);

// 16-bit PCM WAV of a clip, for tools that write sound resources.
std::vector<std::uint8_t> EncodeWav(const AudioClip& clip);

}  // namespace eng
