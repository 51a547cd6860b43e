/*
 * Reads the live settings objects and describes them as JSON without changing them.
 * DescribeSettings looks the panel up in the running engine at each call and lists its toggles;
 * DescribePending adds what the board's change controller still holds back. The two lookups are
 * separate, so a scene with a panel but no board still gets a full answer.
 */
#include "scenes/settings_state.h"

#include "engine/core/engine.h"
#include "game/input/gridlo_controller.h"
#include "game/catalogue/gridlo_mgr.h"
#include "game/catalogue/storage_controller.h"
#include "game/input/setting_change_controller.h"
#include "game/input/setting_controller.h"
#include "game/input/toggle_button.h"

namespace scenes {
namespace {

using Json = nlohmann::ordered_json;

// Follows catalogue, board and change controller in turn; if one is missing the result is an empty
// object, not null, so "pending" keeps its type.
Json DescribePending() {
  Json pending = Json::object();
  auto* catalogue = eng::Engine::Current().FindObjectOfType<Gridlo::GridloMgr>();
  Gridlo::GridloController* board = catalogue ? catalogue->GetGridloController() : nullptr;
  const SettingChangeController* changes = board ? board->GetSettingChangeController() : nullptr;
  if (!changes) return pending;
  using Setting = SettingChangeController::Setting;
  const std::pair<const char*, Setting> settings[] = {{"AutoCheck", Setting::AutoCheck},
                                                      {"MapColor", Setting::MapColor},
                                                      {"Zoom", Setting::Zoom},
                                                      {"OneHandeMode", Setting::OneHandeMode}};
  for (const auto& [name, setting] : settings) pending[name] = changes->IsPending(setting);
  return pending;
}

}  // namespace

Json DescribeSettings() {
  auto* settings = eng::Engine::Current().FindObjectOfType<SettingController>();
  // Becomes a JSON null, which a reader can tell apart from a closed panel.
  if (!settings) return nullptr;
  Json toggles = Json::array();
  // "value" comes from storage and "on" from the widget, so a dump can show the two disagreeing.
  // Keys without a toggle are skipped.
  for (const auto& [key, toggle] : settings->Toggles()) {
    if (!toggle) continue;
    // The preference as the game reads it: booleans as 1/0, as the preferences section shows them.
    toggles.push_back({{"name", toggle->gameObject().name()},
                       {"key", key->name},
                       {"value", StorageController::Read(*key)},
                       {"on", toggle->IsShownOn()},
                       {"interactable", toggle->IsInteractable()}});
  }
  return {{"open", settings->IsShowing},
          {"openRequested", settings->IsOpenRequested()},
          {"toggles", std::move(toggles)},
          {"pending", DescribePending()}};
}

}  // namespace scenes
