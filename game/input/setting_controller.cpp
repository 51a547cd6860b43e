#include "game/input/setting_controller.h"

#include "game/catalogue/storage_controller.h"

void SettingController::Initialize() {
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
