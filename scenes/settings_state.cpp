/*
 * Describes the settings panel as JSON for the state dump. DescribeSettings finds the controller
 * in the running engine, lists its toggles with the stored preference beside what each one shows,
 * and adds the flags from DescribePending. It only reads, and absent objects lead to null or an
 * empty object instead of an error.
 */
#include "scenes/settings_state.h"

#include "engine/core/engine.h"
#include "game/board/gridlo_controller.h"
#include "game/catalogue/gridlo_mgr.h"
#include "game/catalogue/storage_controller.h"
#include "game/input/setting_change_controller.h"
#include "game/input/setting_controller.h"
#include "game/input/toggle_button.h"

namespace scenes {
namespace {

using Json = nlohmann::ordered_json;

// The preference as the game reads it: booleans as 1/0, as the preferences section shows them.
int PreferenceValue(const std::string& key) {
  // An index and not a flag, so it is answered before the table of booleans.
  if (key == "MapColorIndex") return StorageController::MapColorIndex();
  const std::pair<const char*, bool (*)()> flags[] = {
      {"UseBGM_1", StorageController::UseBGM_1},   {"UseBGM_2", StorageController::UseBGM_2},
      {"UseBGM_3", StorageController::UseBGM_3},   {"UseSound", StorageController::UseSound},
      {"UseMapColor", StorageController::UseMapColor}, {"AutoCheck", StorageController::UseAutoCheck},
      {"AutoFill", StorageController::UseAutoFill}, {"UseZoom", StorageController::UseZoom},
      {"UseOneHandMode", StorageController::UseOneHandMode}};
  // Only the matching entry's reader is called.
  for (const auto& [name, read] : flags)
    if (key == name) return read() ? 1 : 0;
  // An unknown key gives 0 and looks the same as a flag that is off, so a new preference has to be
  // added to the table.
  return 0;
}

Json DescribePending() {
  Json pending = Json::object();
  auto* catalogue = eng::Engine::Current().FindObjectOfType<Gridlo::GridloMgr>();
  Gridlo::GridloController* board = catalogue ? catalogue->GetGridloController() : nullptr;
  const SettingChangeController* changes = board ? board->GetSettingChangeController() : nullptr;
  // Without a catalogue, board or change controller the result stays an empty object, not null.
  if (!changes) return pending;
  using Setting = SettingChangeController::Setting;
  const std::pair<const char*, Setting> settings[] = {{"AutoCheck", Setting::AutoCheck},
                                                      {"MapColor", Setting::MapColor},
                                                      {"Zoom", Setting::Zoom},
                                                      {"OneHandeMode", Setting::OneHandeMode}};
  // These names differ from the preference keys above: MapColor here, UseMapColor there.
  for (const auto& [name, setting] : settings) pending[name] = changes->IsPending(setting);
  return pending;
}

}  // namespace

Json DescribeSettings() {
  auto* settings = eng::Engine::Current().FindObjectOfType<SettingController>();
  // Becomes JSON null.
  if (!settings) return nullptr;
  Json toggles = Json::array();
  for (const auto& [key, toggle] : settings->Toggles()) {
    // Unset toggles are skipped, so the array can be shorter than the controller's list.
    if (!toggle) continue;
    // "value" is the stored preference and "on" the displayed state; they are separate so that a
    // difference between them can be seen.
    toggles.push_back({{"name", toggle->gameObject().name()},
                       {"key", key},
                       {"value", PreferenceValue(key)},
                       {"on", toggle->IsShownOn()},
                       {"interactable", toggle->IsInteractable()}});
  }
  return {{"open", settings->IsShowing},
          {"openRequested", settings->IsOpenRequested()},
          {"toggles", std::move(toggles)},
          {"pending", DescribePending()}};
}

}  // namespace scenes
