/*
 * Brings a running board into line with preferences that are already stored. Marks say which
 * settings changed; Change goes through them in a fixed order, auto-check before colours, and runs
 * the step for each marked one. Outside play it returns at once and the marks wait. A restored
 * stage comes in through AutoCheckRestored, which marks settings and tells the listeners but
 * applies nothing itself.
 */
#include "game/input/setting_change_controller.h"

#include "game/board/gridlo_checker.h"
#include "game/input/gridlo_controller.h"
#include "game/board/life_controller.h"
#include "game/board/logic_group_controller.h"
#include "game/board/undo_controller.h"
#include "game/catalogue/storage_controller.h"
#include "game/input/one_hand_mode_changer.h"
#include "game/input/pad_controller.h"
#include "game/input/picture_scroll_area.h"

void SettingChangeController::Change() {
  if (!board_.isPlaying) return;
  const std::pair<Setting, void (SettingChangeController::*)()> steps[] = {
      {Setting::AutoCheck, &SettingChangeController::ChangeAutoCheck},
      {Setting::MapColor, &SettingChangeController::ChangeMapColor},
      {Setting::Zoom, &SettingChangeController::ChangeZoom},
      {Setting::OneHandeMode, &SettingChangeController::ChangeOneHandMode},
  };
  for (const auto& [setting, apply] : steps) {
    if (!IsPending(setting)) continue;
    (this->*apply)();
    // Cleared after the step has run, so a mark the step set for its own setting would be dropped
    // too.
    changes[static_cast<std::size_t>(setting)] = false;
  }
}

void SettingChangeController::ChangeAutoCheck() {
  const bool autoCheck = StorageController::UseAutoCheck();
  if (autoCheck) {
    board_.GetUndoController()->OnAutoCheck();
  } else {
    board_.GetUndoController()->OffAutoCheck();
    board_.GetGridloChecker()->MapColorChanged();
  }
  board_.GetLifeController()->SetActive(autoCheck);
  // Refusals under auto-check, then every line from scratch: one judged complete by
  // lengths alone may not hold by places.
  board_.GetGridloChecker()->AutoCheckChanged();
}

void SettingChangeController::ChangeMapColor() { board_.GetGridloChecker()->MapColorChanged(); }

// Only turning zoom off touches the board; turning it on leaves the current scale.
void SettingChangeController::ChangeZoom() {
  if (!StorageController::UseZoom()) board_.GetPictureScrollArea()->ResetZoom();
}

void SettingChangeController::ChangeOneHandMode() {
  if (Gridlo::OneHandModeChanger* changer = board_.GetOneHandModeChanger())
    changer->ModeChange(StorageController::UseOneHandMode());
}

// Listeners run last, so with auto-check off they already read the colour preference as false.
void SettingChangeController::AutoCheckRestored() {
  if (!StorageController::UseAutoCheck()) {
    StorageController::SetUseMapColor(false);
    SetChange(Setting::MapColor);
  }
  SetChange(Setting::AutoCheck);
  OnAutoCheckRestored();
}
