// A sound file of the resource folder that comes after the start (LaterFiles): a clip that
// sources can be given at once and that plays once the file has arrived.
#pragma once

#include <string>

#include "engine/audio/audio_clip.h"

namespace eng {

// `resourcePath` is relative to the resource folder; the clip is named after the file name
// without its extension, as a loaded one is.
AudioClipPtr LaterClipFile(const std::string& resourcePath);

}  // namespace eng
