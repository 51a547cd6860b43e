// The settings panel shared by the pages: it announces the sound setting to its
// listeners, shows or hides its settings button, and takes the back key first while it
// is open. The panel's toggles and its animation build on this.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/support/action.h"

class SettingController : public eng::Component {
 public:
  // Set in the scene.
  eng::GameObject* setButton = nullptr;

  // Listeners are combined: the sound manager and the main page's music.
  Action<bool> OnSoundChanged;
  bool IsShowing = false;

  // Applies the stored settings, announces the sound setting, hides the settings button.
  void Initialize();
  void SetActiveButton(bool value);
  // False when the panel is not showing; otherwise asks it to close and answers true.
  bool Close();
};
