// The settings panel shared by the main page and the play page: fifteen toggles, each
// writing its preference at once; the settings a running board must take are marked
// pending and applied when the panel closes during play. It announces the sound setting to
// its listeners, opens and closes with one animation played either way, and takes the
// back key first while it is open.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "game/catalogue/preference_keys.h"
#include "game/input/music_choice.h"
#include "game/input/setting_change_controller.h"
#include "game/support/action.h"
#include "game/support/optional_part.h"

namespace eng {
class CanvasGroup;
class ImageWidget;
class RectTransform;
}  // namespace eng

class PopupMgr;
class SoundPlayList;
class ToggleButton;

namespace Gridlo {
class GridloController;
}

class SettingController : public eng::Component {
 public:
  // Set in the scene.
  float backgroundAlpha = 0.35f;
  float animationDuration = 0.35f;
  eng::ImageWidget* background = nullptr;
  eng::GameObject* setButton = nullptr;
  // On the settings button: it steps under any popup on screen (hidden, untappable),
  // though it is drawn above the panel's own dimming.
  eng::CanvasGroup* setButtonGroup = nullptr;
  const PopupMgr* popupMgr = nullptr;
  // The board the panel's changes apply to; a scene without a play page has none.
  OptionalPart<Gridlo::GridloController> gridloController;
  eng::GameObject* animationContents = nullptr;
  eng::RectTransform* lineTf = nullptr;
  eng::RectTransform* closeButtonTf = nullptr;
  std::vector<eng::RectTransform*> moveObjTfs;
  // The music switch, then the choice of tracks it plays.
  ToggleButton* musicToggle = nullptr;
  ToggleButton* bgm1Toggle = nullptr;
  ToggleButton* bgm2Toggle = nullptr;
  ToggleButton* bgm3Toggle = nullptr;
  ToggleButton* soundToggle = nullptr;
  ToggleButton* mapColorToggle = nullptr;
  ToggleButton* color1Toggle = nullptr;
  ToggleButton* color2Toggle = nullptr;
  ToggleButton* color3Toggle = nullptr;
  ToggleButton* autoCheckToggle = nullptr;
  ToggleButton* autoFillToggle = nullptr;
  ToggleButton* zoomToggle = nullptr;
  ToggleButton* oneHandModeToggle = nullptr;
  ToggleButton* loupeToggle = nullptr;
  ToggleButton* largeCluesToggle = nullptr;
  SoundPlayList* soundPlayList = nullptr;
  std::vector<eng::AudioClipPtr> bgmClips;  // tracks 1, 2 and 3

  // Listeners are combined: the sound manager and the main page's music.
  Action<bool> OnSoundChanged;
  bool IsShowing = false;

  // Once at start-up: builds the animation, applies the stored settings (marking the
  // board's four pending), announces the sound setting, hides the settings button.
  void Initialize();
  void Update() override;
  void SetActiveButton(bool value);
  void OnSettingButtonClick();
  void OnCloseButtonClick();
  // False when the panel is not showing; otherwise asks it to close and answers true.
  bool Close();
  // The auto-check preference changed outside the panel (a saved stage restored in the
  // other mode): the panel follows it.
  void AutoCheckChanged();

  // Whether an open was asked for last (the animation may still be on its way).
  bool IsOpenRequested() const { return playOpenAnimation; }
  // The toggles with the preference key each writes, in panel order, for the state dump
  // and the scene's names. The three colour toggles share "MapColorIndex".
  struct NamedToggle {
    const PreferenceKeys::Key* key;
    ToggleButton* toggle;
  };
  std::vector<NamedToggle> Toggles() const;

 private:
  SettingChangeController* PendingChanges() const;
  using Setting = SettingChangeController::Setting;

  void InitializeAnimation();
  void InitializeToggle();
  void PlayAnimation(bool open);
  void OnPanelOpened();
  void OnPanelClosed();
  void FollowPopups();

  void OnMusicToggle();
  void OnBgmToggle(int track);
  void OnSoundToggle();
  void OnMapColorToggle();
  void OnColorToggle(int index);
  void OnAutoCheckToggle();
  void OnAutoFillToggle();
  void OnZoomToggle();
  void OnOneHandModeToggle();
  void OnLoupeToggle();
  void OnLargeCluesToggle();

  void StoreMusic(const MusicChoice& choice);
  // Shows the music choice and fills the play list to match.
  void ShowMusic(const MusicChoice& choice);
  void BgmChanged(int track, bool on);
  void SoundChanged(bool value);
  void MapColorChanged();
  void ColorChanged(int index);
  void ZoomChanged();
  void OneHandModeChanged();
  void MarkPending(Setting setting);
  static void PlayClick();

  eng::Sequence sequenceAnimation;
  bool hasAnimation = false;
  bool playOpenAnimation = false;
};
