// Loads the clips of a sound folder of the resources, named after their files.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace scenes {

// Every .wav and .ogg file of the folder, in name order; a file that does not load is
// reported and left out.
std::vector<eng::AudioClipPtr> LoadClips(const std::string& resourceFolder);
// The clips whose names are given, in that order; a missing one is reported and left out.
std::vector<eng::AudioClipPtr> PickClips(const std::vector<eng::AudioClipPtr>& clips,
                                         const std::vector<std::string>& names);

}  // namespace scenes
