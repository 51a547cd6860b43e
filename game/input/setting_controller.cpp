#include "game/input/setting_controller.h"

#include "game/catalogue/storage_controller.h"
#include "game/sound/sound_play_list.h"

void SettingController::Initialize() {
  if (soundPlayList) {
    soundPlayList->Initialize(nullptr);
    const bool on[] = {StorageController::UseBGM_1(), StorageController::UseBGM_2(), StorageController::UseBGM_3()};
    for (std::size_t i = 0; i < bgmClips.size() && i < 3; ++i)
      if (on[i]) soundPlayList->AddSound(bgmClips[i]);
  }
  OnSoundChanged(StorageController::UseSound());
  SetActiveButton(false);
}

void SettingController::SetActiveButton(bool value) {
  if (setButton) setButton->SetActive(value);
  if (!value) Close();
}

bool SettingController::Close() {
  if (!IsShowing) return false;
  IsShowing = false;
  return true;
}
