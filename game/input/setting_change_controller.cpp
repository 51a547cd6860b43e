// TEMPORARY stand-in until the board lands; removed at that merge.
#include "game/input/setting_change_controller.h"
void SettingChangeController::Change() {}
void SettingChangeController::ChangeAutoCheck() {}
void SettingChangeController::ChangeMapColor() {}
void SettingChangeController::ChangeZoom() {}
void SettingChangeController::ChangeOneHandMode() {}
void SettingChangeController::AutoCheckRestored() {}
