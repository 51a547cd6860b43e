// TEMPORARY stand-in until the board lands; removed at that merge.
#pragma once
#include <memory>
#include "engine/core/component.h"
#include "game/input/setting_change_controller.h"
namespace Gridlo {
class OneHandModeChanger;
class GridloController : public eng::Component {
 public:
  GridloController() : settingChangeController_(std::make_unique<SettingChangeController>()) {}
  bool isPlaying = false;
  SettingChangeController* GetSettingChangeController() const { return settingChangeController_.get(); }
 private:
  std::unique_ptr<SettingChangeController> settingChangeController_;
};
}  // namespace Gridlo
