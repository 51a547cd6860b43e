/*
 * Runs the settings panel: a tap flips a stored preference, refreshes the toggle pictures that
 * depend on it, and plays a click. Map colour, auto-check, zoom and one-hand mode also mark
 * themselves pending on the board's SettingChangeController, and closing the panel hands those
 * marks over to be applied. Other settings act at once or are just stored. One tween sequence,
 * played forwards or backwards, opens and closes the panel; playOpenAnimation holds the direction
 * last asked for, while IsShowing says whether the panel is really on screen. Initialize must run
 * first, since it builds the sequence and connects the toggles.
 */
#include "game/input/setting_controller.h"

#include "engine/core/rect_transform.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image_widget.h"
#include "game/app/popup_mgr.h"
#include "game/board/logic_group_controller.h"
#include "game/input/gridlo_controller.h"
#include "game/catalogue/storage_controller.h"
#include "game/input/toggle_button.h"
#include "game/sound/sound_mgr.h"
#include "game/sound/sound_play_list.h"
#include "game/support/expansion_method.h"

namespace {

// The x every row of the panel slides to.
constexpr float kRowRestX = 30.0f;

}  // namespace

// The pending marks live with the board, which exists from start-up on.
SettingChangeController* SettingController::PendingChanges() const {
  // Null in a scene with no board: the callers then skip the board, and a tap still stores its
  // preference.
  return gridloController ? gridloController->GetSettingChangeController() : nullptr;
}

namespace {

// Read from storage on each call, so a tap works out the next choice from what is stored and not
// from the pictures shown.
MusicChoice StoredMusic() {
  return {StorageController::UseMusic(),
          {StorageController::UseBGM_1(), StorageController::UseBGM_2(), StorageController::UseBGM_3()}};
}

// Any toggle may be left unset in the scene; these two helpers take null so that their callers
// need not check.
void ShowPicture(ToggleButton* toggle, bool on) {
  if (toggle) toggle->SetTexture(on);
}

void AllowTaps(ToggleButton* toggle, bool value) {
  if (toggle) toggle->SetInteractable(value);
}

}  // namespace

// A toggle that is not set in the scene still has its entry, with a null pointer.
std::vector<SettingController::NamedToggle> SettingController::Toggles() const {
  namespace Keys = PreferenceKeys;
  return {{&Keys::kUseMusic, musicToggle},       {&Keys::kUseBGM1, bgm1Toggle},         {&Keys::kUseBGM2, bgm2Toggle},
          {&Keys::kUseBGM3, bgm3Toggle},         {&Keys::kUseSound, soundToggle},
          {&Keys::kUseMapColor, mapColorToggle}, {&Keys::kMapColorIndex, color1Toggle},
          {&Keys::kMapColorIndex, color2Toggle}, {&Keys::kMapColorIndex, color3Toggle},
          {&Keys::kAutoCheck, autoCheckToggle},  {&Keys::kAutoFill, autoFillToggle},
          {&Keys::kUseZoom, zoomToggle},         {&Keys::kUseOneHandMode, oneHandModeToggle},
          {&Keys::kUseLoupe, loupeToggle},       {&Keys::kUseLargeClues, largeCluesToggle}};
}

void SettingController::Initialize() {
  // A saved stage restored in the other auto-check mode: the panel follows the preference.
  if (SettingChangeController* changes = PendingChanges()) changes->OnAutoCheckRestored += [this] { AutoCheckChanged(); };
  InitializeAnimation();
  InitializeToggle();
  // The panel starts closed, so this hides the button and does nothing more.
  SetActiveButton(false);
  FollowPopups();
}

// --- opening and closing ---

void SettingController::InitializeAnimation() {
  // Without these two objects hasAnimation stays false, and PlayAnimation shows and hides the
  // panel directly.
  if (!background || !animationContents) return;
  const eng::Color shown = ExpansionMethod::NewAlpha(background->color(), backgroundAlpha);
  ExpansionMethod::SetAlpha(*background, 0.0f);
  // Both end steps sit at time 0; each checks IsShowing, so only the one that matches the
  // direction acts: going forward the panel appears, coming back to the start it hides.
  sequenceAnimation = eng::Tweens::NewSequence()
                          .InsertCallback(0, [this] { OnPanelClosed(); })
                          .InsertCallback(0, [this] { OnPanelOpened(); })
                          .Insert(0, eng::Tweens::ColorTo(*background, shown, animationDuration));
  if (lineTf) sequenceAnimation.Insert(0, eng::Tweens::ScaleYTo(*lineTf, 1.0f, animationDuration));
  if (closeButtonTf) sequenceAnimation.Insert(0, eng::Tweens::ScaleXTo(*closeButtonTf, 1.0f, animationDuration));
  // With 5 rows and 0.35 s the rows take 0.07, 0.14, 0.21, 0.28 and 0.35 s. With no rows the loop
  // does not run, so nothing is divided by zero.
  const auto rows = static_cast<float>(moveObjTfs.size());
  for (std::size_t i = 0; i < moveObjTfs.size(); ++i) {
    // The rows arrive one after another; the last with the rest of the animation.
    const float duration = animationDuration * static_cast<float>(i + 1) / rows;
    sequenceAnimation.Insert(0, eng::Tweens::AnchorPosXTo(*moveObjTfs[i], kRowRestX, duration));
  }
  // The same sequence is played again for each opening and closing, so it must survive reaching
  // its end; it stays paused until PlayAnimation starts it.
  sequenceAnimation.SetEase(eng::Ease::InOutQuad).SetAutoKill(false).SetTarget(Lifetime()).Pause();
  hasAnimation = true;
}

// Compares with the direction last asked for, not with IsShowing, because the panel keeps showing
// until the closing run is back at its start. A second close in that time is ignored and makes no
// sound, while an open turns the run round.
void SettingController::PlayAnimation(bool open) {
  // A panel without its animation (a partial scene) opens and closes at once.
  const bool already = hasAnimation ? open == playOpenAnimation : open == IsShowing;
  if (already) return;
  playOpenAnimation = open;
  PlayEffect(open ? Efx::kOpen : Efx::kBack);
  if (!hasAnimation) {
    open ? OnPanelOpened() : OnPanelClosed();
  } else if (open) {
    sequenceAnimation.PlayForward();
  } else {
    sequenceAnimation.PlayBackwards();
  }
}

void SettingController::OnPanelOpened() {
  if (IsShowing) return;
  if (background) background->gameObject().SetActive(true);
  if (animationContents) animationContents->SetActive(true);
  IsShowing = true;
}

// The single way to a closed panel, reached from the sequence, from PlayAnimation without one, and
// from SetActiveButton. The IsShowing check lets the settings be applied and saved once per
// closing, however often it is called.
void SettingController::OnPanelClosed() {
  if (!IsShowing) return;
  if (background) background->gameObject().SetActive(false);
  if (animationContents) animationContents->SetActive(false);
  IsShowing = false;
  if (SettingChangeController* changes = PendingChanges()) changes->Change();
  // What was chosen survives the game being killed from here on.
  StorageController::Flush();
}

void SettingController::Update() { FollowPopups(); }

// Asked again every frame, so the button comes back by itself once no popup is on screen. Alpha
// alone would leave an unseen button that still takes taps.
void SettingController::FollowPopups() {
  if (!setButtonGroup) return;
  const bool covered = popupMgr && popupMgr->AnyOnScreen();
  setButtonGroup->SetAlpha(covered ? 0.0f : 1.0f);
  setButtonGroup->SetInteractable(!covered);
  setButtonGroup->SetBlocksRaycasts(!covered);
}

// Hiding the button also shuts an open panel; showing it never opens one.
void SettingController::SetActiveButton(bool value) {
  if (setButton) setButton->SetActive(value);
  if (value || !IsShowing) return;
  // Leaving for a page without the button: shut at once, without sounds.
  OnPanelClosed();
  // OnPanelClosed leaves the direction and the sequence as they were. Both go back to the start
  // here, or the next tap on the button would count as a request to close. The callbacks stay off
  // because the closing work is already done.
  playOpenAnimation = false;
  sequenceAnimation.Rewind({.includeDelay = true, .runCallbacks = false});
}

// Reverses the last request, so a tap while the panel is still opening sends it back.
void SettingController::OnSettingButtonClick() { PlayAnimation(!playOpenAnimation); }

void SettingController::OnCloseButtonClick() { PlayAnimation(false); }

// During the closing run IsShowing is still true, so the answer is true although PlayAnimation
// then has nothing to do.
bool SettingController::Close() {
  if (!IsShowing) return false;
  PlayAnimation(false);
  return true;
}

// --- the toggles ---

void SettingController::InitializeToggle() {
  const std::pair<ToggleButton*, void (SettingController::*)()> plain[] = {
      {soundToggle, &SettingController::OnSoundToggle},         {mapColorToggle, &SettingController::OnMapColorToggle},
      {autoCheckToggle, &SettingController::OnAutoCheckToggle}, {autoFillToggle, &SettingController::OnAutoFillToggle},
      {zoomToggle, &SettingController::OnZoomToggle},           {oneHandModeToggle, &SettingController::OnOneHandModeToggle},
      {loupeToggle, &SettingController::OnLoupeToggle},
      {largeCluesToggle, &SettingController::OnLargeCluesToggle},
  };
  for (const auto& entry : plain)
    if (entry.first) entry.first->AddListner([this, handler = entry.second] { (this->*handler)(); });
  if (musicToggle) musicToggle->AddListner([this] { OnMusicToggle(); });
  ToggleButton* tracks[] = {bgm1Toggle, bgm2Toggle, bgm3Toggle};
  ToggleButton* colors[] = {color1Toggle, color2Toggle, color3Toggle};
  // The listeners copy i, so each keeps its own number. Tracks and colours count from 1, the
  // arrays from 0.
  for (int i = 0; i < 3; ++i) {
    if (tracks[i]) tracks[i]->AddListner([this, i] { OnBgmToggle(i + 1); });
    if (colors[i]) colors[i]->AddListner([this, i] { OnColorToggle(i + 1); });
  }

  // Set up before ShowMusic, which puts the chosen tracks into it.
  if (soundPlayList) soundPlayList->Initialize(nullptr);
  ShowMusic(StoredMusic());

  // These show the stored values without going through the tap handlers, so nothing flips and no
  // click sounds. The first four also leave their marks for the board.
  MapColorChanged();
  AutoCheckChanged();
  ZoomChanged();
  OneHandModeChanged();
  SoundChanged(StorageController::UseSound());
  ShowPicture(autoFillToggle, StorageController::UseAutoFill());
  ShowPicture(loupeToggle, StorageController::UseLoupe());
  ShowPicture(largeCluesToggle, StorageController::UseLargeClues());
}

void SettingController::OnMusicToggle() {
  StoreMusic(StoredMusic().Switched());
  PlayClick();
}

void SettingController::OnBgmToggle(int track) {
  StoreMusic(StoredMusic().WithTrackFlipped(track - 1));
  PlayClick();
}

// The choice arrives whole, so all four preferences are written even when one track was tapped.
void SettingController::StoreMusic(const MusicChoice& choice) {
  StorageController::SetUseMusic(choice.music);
  StorageController::SetUseBGM_1(choice.tracks[0]);
  StorageController::SetUseBGM_2(choice.tracks[1]);
  StorageController::SetUseBGM_3(choice.tracks[2]);
  ShowMusic(choice);
}

// When nothing plays, the track toggles keep showing the stored choice but take no taps, and all
// three clips leave the play list.
void SettingController::ShowMusic(const MusicChoice& choice) {
  const bool plays = choice.Plays();
  ShowPicture(musicToggle, plays);
  ToggleButton* tracks[] = {bgm1Toggle, bgm2Toggle, bgm3Toggle};
  // Tracks 1, 2, 3 in that order, so a fresh play list keeps the tracks' order.
  for (int i = 0; i < 3; ++i) {
    ShowPicture(tracks[i], choice.tracks[static_cast<std::size_t>(i)]);
    AllowTaps(tracks[i], plays);
    BgmChanged(i + 1, plays && choice.tracks[static_cast<std::size_t>(i)]);
  }
}

// Tracks count from 1, so track 3 uses bgmClips[2]. A list with fewer clips or an empty entry
// skips that track. ShowMusic calls this for every track at each change, so a clip may be added
// while already listed or removed while absent.
void SettingController::BgmChanged(int track, bool on) {
  const auto index = static_cast<std::size_t>(track - 1);
  if (!soundPlayList || index >= bgmClips.size() || !bgmClips[index]) return;
  if (on)
    soundPlayList->AddSound(bgmClips[index]);
  else
    soundPlayList->RemoveSound(bgmClips[index]);
}

void SettingController::OnSoundToggle() {
  const bool value = !StorageController::UseSound();
  StorageController::SetUseSound(value);
  SoundChanged(value);
  PlayClick();
}

void SettingController::SoundChanged(bool value) {
  ShowPicture(soundToggle, value);
  if (OnSoundChanged) OnSoundChanged(value);
}

void SettingController::OnMapColorToggle() {
  StorageController::SetUseMapColor(!StorageController::UseMapColor());
  MapColorChanged();
  PlayClick();
}

// Switching picture colours on overwrites the fixed choice: with colour 3 stored, on writes -1,
// and off then finds -1 and falls back to colour 1.
void SettingController::MapColorChanged() {
  const bool mapColor = StorageController::UseMapColor();
  ShowPicture(mapColorToggle, mapColor);
  ToggleButton* colors[] = {color1Toggle, color2Toggle, color3Toggle};
  if (mapColor) {
    // The picture's own colours: no fixed colour is chosen.
    StorageController::SetMapColorIndex(-1);
    for (ToggleButton* toggle : colors) {
      ShowPicture(toggle, false);
      AllowTaps(toggle, false);
    }
    MarkPending(Setting::MapColor);
    return;
  }
  for (ToggleButton* toggle : colors) AllowTaps(toggle, true);
  // The choice shown is the one the board paints with: no stored choice becomes colour 1.
  int index = StorageController::MapColorIndex();
  if (index < 1 || index > 3) {
    index = 1;
    StorageController::SetMapColorIndex(index);
  }
  ColorChanged(index);
}

void SettingController::OnColorToggle(int index) {
  StorageController::SetMapColorIndex(index);
  ColorChanged(index);
  PlayClick();
}

// Exactly one of the three shows as chosen, for an index from 1 to 3.
void SettingController::ColorChanged(int index) {
  ShowPicture(color1Toggle, index == 1);
  ShowPicture(color2Toggle, index == 2);
  ShowPicture(color3Toggle, index == 3);
  MarkPending(Setting::MapColor);
}

// The colour preference must be saved before AutoCheckChanged runs, because that sets it to false
// when auto-check goes off.
void SettingController::OnAutoCheckToggle() {
  const bool autoCheck = !StorageController::UseAutoCheck();
  // Picture colours need auto-check: they go with it and come back with it.
  if (autoCheck) StorageController::SetUseMapColor(StorageController::MapColorBeforeManualCheck());
  else StorageController::SetMapColorBeforeManualCheck(StorageController::UseMapColor());
  StorageController::SetUseAutoCheck(autoCheck);
  AutoCheckChanged();
  // With auto-check off, AutoCheckChanged has already done this; with it on, the colour just
  // brought back still has to be shown and marked.
  if (autoCheck) MapColorChanged();
  PlayClick();
}

// Also runs when a restored stage changes the mode, so it reads the stored value, flips nothing
// and plays no click.
void SettingController::AutoCheckChanged() {
  const bool autoCheck = StorageController::UseAutoCheck();
  ShowPicture(autoCheckToggle, autoCheck);
  AllowTaps(mapColorToggle, autoCheck);
  if (!autoCheck) {
    StorageController::SetUseMapColor(false);
    MapColorChanged();
  }
  MarkPending(Setting::AutoCheck);
}

void SettingController::OnAutoFillToggle() {
  const bool value = !StorageController::UseAutoFill();
  StorageController::SetUseAutoFill(value);
  ShowPicture(autoFillToggle, value);
  PlayClick();
}

void SettingController::OnZoomToggle() {
  StorageController::SetUseZoom(!StorageController::UseZoom());
  ZoomChanged();
  PlayClick();
}

void SettingController::ZoomChanged() {
  ShowPicture(zoomToggle, StorageController::UseZoom());
  MarkPending(Setting::Zoom);
}

void SettingController::OnOneHandModeToggle() {
  StorageController::SetUseOneHandMode(!StorageController::UseOneHandMode());
  OneHandModeChanged();
  PlayClick();
}

// Read at each stroke's start: nothing is pending, the next finger on the board follows it.
// The clues behind the panel change at once, so the player sees what the switch does.
void SettingController::OnLargeCluesToggle() {
  StorageController::SetUseLargeClues(!StorageController::UseLargeClues());
  ShowPicture(largeCluesToggle, StorageController::UseLargeClues());
  // The clues take the new size directly, with no pending mark, so the change does not wait for
  // the panel to close.
  if (gridloController)
    if (Gridlo::LogicGroupController* clues = gridloController->GetLogicGroupController())
      clues->SetLargeNumbers(StorageController::UseLargeClues());
  PlayClick();
}

// Only the preference and the picture change; the board gets neither a call nor a mark.
void SettingController::OnLoupeToggle() {
  StorageController::SetUseLoupe(!StorageController::UseLoupe());
  ShowPicture(loupeToggle, StorageController::UseLoupe());
  PlayClick();
}

void SettingController::OneHandModeChanged() {
  ShowPicture(oneHandModeToggle, StorageController::UseOneHandMode());
  MarkPending(Setting::OneHandeMode);
}

// Marking twice is harmless, since a mark is a flag and the step reads the stored value when it
// runs. A setting switched on and back off is still applied once, with its final value.
void SettingController::MarkPending(Setting setting) {
  if (SettingChangeController* changes = PendingChanges()) changes->SetChange(setting);
}

// After the change, so turning sound off is silent and turning it on clicks.
void SettingController::PlayClick() {
  PlayEffect(Efx::kButton);
}
