/*
 * Brings a running board in line with preferences that have changed. Marks gather in one flag per
 * setting, and Change runs the step of each marked setting in a fixed order. The steps read the
 * stored preference instead of carrying a value, so a setting switched several times before the
 * panel closes is applied once, in its latest state.
 */
#include "game/input/setting_change_controller.h"

#include "game/board/gridlo_checker.h"
#include "game/board/gridlo_controller.h"
#include "game/board/life_controller.h"
#include "game/board/logic_group_controller.h"
#include "game/board/undo_controller.h"
#include "game/catalogue/gridlo_mgr.h"
#include "game/catalogue/storage_controller.h"
#include "game/input/one_hand_mode_changer.h"
#include "game/input/pad_controller.h"
#include "game/input/picture_scroll_area.h"

using Gridlo::GridloController;

namespace {

GridloController* Controller() { return Gridlo::GridloMgr::Instance()->GetGridloController(); }

}  // namespace

void SettingChangeController::Change() {
  GridloController* controller = Controller();
  if (!controller || !controller->isPlaying) return;
  const std::pair<Setting, void (SettingChangeController::*)()> steps[] = {
      {Setting::AutoCheck, &SettingChangeController::ChangeAutoCheck},
      {Setting::MapColor, &SettingChangeController::ChangeMapColor},
      {Setting::Zoom, &SettingChangeController::ChangeZoom},
      {Setting::OneHandeMode, &SettingChangeController::ChangeOneHandMode},
  };
  for (const auto& [setting, apply] : steps) {
    if (!IsPending(setting)) continue;
    (this->*apply)();
    changes[static_cast<std::size_t>(setting)] = false;
  }
}

// Needs a board in place: the controller is used without a test, which Change has already made for
// its own calls.
void SettingChangeController::ChangeAutoCheck() {
  GridloController* controller = Controller();
  const bool autoCheck = StorageController::UseAutoCheck();
  if (autoCheck) {
    controller->GetUndoController()->OnAutoCheck();
    controller->GetGridloChecker()->AutoCheckChanged();
  } else {
    controller->GetUndoController()->OffAutoCheck();
    controller->GetGridloChecker()->MapColorChanged();
  }
  // Lives count only while mistakes are checked, so they follow the auto-check preference.
  controller->GetLifeController()->SetActive(autoCheck);
  // Every line from scratch: one judged complete by lengths alone may not hold by places.
  controller->GetLogicGroupController()->AllCheckLogicGroup(controller->GetGridloChecker()->MarkingChecker());
}

void SettingChangeController::ChangeMapColor() { Controller()->GetGridloChecker()->MapColorChanged(); }

void SettingChangeController::ChangeZoom() {
  // Only switching zoom off needs work on the board: a picture left enlarged is put back.
  // Switching it on changes nothing here.
  if (!StorageController::UseZoom() && Controller()->GetPictureScrollArea())
    Controller()->GetPictureScrollArea()->ResetZoom();
}

void SettingChangeController::ChangeOneHandMode() {
  if (Gridlo::OneHandModeChanger* changer = Controller()->GetOneHandModeChanger())
    changer->ModeChange(StorageController::UseOneHandMode());
}

void SettingChangeController::AutoCheckRestored() {
  if (!StorageController::UseAutoCheck()) {
    // Map colour is tied to auto-check, so it is stored as off before the mark is set.
    StorageController::SetUseMapColor(false);
    SetChange(Setting::MapColor);
  }
  SetChange(Setting::AutoCheck);
  // Comes last, so that listeners find the preferences and the marks already up to date.
  OnAutoCheckRestored();
}
