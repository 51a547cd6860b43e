// The settings panel over every page: its gear button, dimming background and the window
// with the twelve toggles.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"

class SettingController;
class SoundPlayList;

namespace scenes {

// Builds the panel as the last child of `canvas`, so it covers the pages and popups.
SettingController* BuildSettingPanel(eng::GameObject& canvas, SoundPlayList* playList,
                                     std::vector<eng::AudioClipPtr> bgmClips);

}  // namespace scenes
