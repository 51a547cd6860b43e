// Ogg Vorbis decoding to 16-bit PCM.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/audio_clip.h"

namespace eng {

AudioClipResult DecodeOgg(std::string name, std::span<const std::uint8_t> bytes);

}  // namespace eng
