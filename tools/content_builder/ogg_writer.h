// Music goes out as Ogg Vorbis: a tenth of the WAV's size, which matters most to the
// browser build that downloads every resource before the game starts.
#pragma once

#include <string>
#include <vector>

namespace content {

// Mono samples in [-1, 1] to an Ogg Vorbis file at the given variable-bitrate quality
// (0.0 to 1.0). Throws ContentError naming the path when the file cannot be written.
void WriteOggVorbis(const std::vector<float>& samples, int sampleRate, float quality, const std::string& path);

}  // namespace content
