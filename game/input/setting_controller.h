// The settings panel shared by the pages: it announces the sound setting to its
// listeners, shows or hides its settings button, and takes the back key first while it
// is open. The panel's toggles and its animation build on this.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/support/action.h"

class SoundPlayList;

class SettingController : public eng::Component {
 public:
  // Set in the scene.
  eng::GameObject* setButton = nullptr;
  SoundPlayList* soundPlayList = nullptr;
  std::vector<eng::AudioClipPtr> bgmClips;  // tracks 1, 2 and 3

  // Listeners are combined: the sound manager and the main page's music.
  Action<bool> OnSoundChanged;
  bool IsShowing = false;

  // Applies the stored settings (the music tracks switched on start the play list),
  // announces the sound setting, hides the settings button.
  void Initialize();
  void SetActiveButton(bool value);
  // False when the panel is not showing; otherwise asks it to close and answers true.
  bool Close();
};
