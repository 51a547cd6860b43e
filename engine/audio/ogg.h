// Ogg Vorbis decoding to 16-bit PCM.
#pragma once

#include <cstdint>
#include <span>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/mapped_file.h"

namespace eng {

AudioClipResult DecodeOgg(std::string name, std::span<const std::uint8_t> bytes);
// Checks the headers and reads the length now, decodes when the clip is first played (a
// stream that turns out damaged then plays as silence of that length).
AudioClipResult DecodeOggOnFirstUse(std::string name, std::shared_ptr<const MappedFile> file);

}  // namespace eng
