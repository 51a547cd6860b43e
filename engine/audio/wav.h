// RIFF/WAVE with 8- or 16-bit PCM: the format of the game's effect and music files.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/mapped_file.h"

namespace eng {

AudioClipResult DecodeWav(std::string name, std::span<const std::uint8_t> bytes);
// Checks the header now and converts the samples when the clip is first played (the file
// stays mapped until then), so loading a folder of music costs no time at start.
AudioClipResult DecodeWavOnFirstUse(std::string name, std::shared_ptr<const MappedFile> file);

// 16-bit PCM WAV of a clip, for tools that write sound resources.
std::vector<std::uint8_t> EncodeWav(const AudioClip& clip);

}  // namespace eng
