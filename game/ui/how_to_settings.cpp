/*
 * Reads and sets the three player settings the tutorial touches, and keeps a copy of them in the
 * preference store. The presence of that copy is what marks a tutorial as unfinished: Remember
 * makes it, Forget removes it, and RestoreInterrupted acts only when it finds one.
 */
#include "game/ui/how_to_settings.h"

#include "engine/core/log.h"
#include "engine/platform/preference_store.h"
#include "game/catalogue/preference_keys.h"
#include "game/catalogue/storage_controller.h"

namespace HowToSettings {
namespace {

constexpr std::string_view kAutoCheck = PreferenceKeys::kHowToBeforeAutoCheck.name;
constexpr std::string_view kAutoFill = PreferenceKeys::kHowToBeforeAutoFill.name;
constexpr std::string_view kMapColor = PreferenceKeys::kHowToBeforeMapColor.name;

eng::PreferenceStore& Store() { return eng::PreferenceStore::Shared(); }

}  // namespace

Values Current() {
  return {StorageController::UseAutoCheck(), StorageController::UseAutoFill(), StorageController::UseMapColor()};
}

void Apply(const Values& values) {
  StorageController::SetUseAutoCheck(values.autoCheck);
  StorageController::SetUseAutoFill(values.autoFill);
  StorageController::SetUseMapColor(values.mapColor);
}

void Remember(const Values& values) {
  Store().SetInt(kAutoCheck, values.autoCheck ? 1 : 0);
  Store().SetInt(kAutoFill, values.autoFill ? 1 : 0);
  Store().SetInt(kMapColor, values.mapColor ? 1 : 0);
  // Written out at once, since the copy is there for a run that ends without warning.
  StorageController::Flush();
}

std::optional<Values> Remembered() {
  // The auto-check key stands for all three, as they are stored and deleted together.
  if (!Store().Has(kAutoCheck)) return std::nullopt;
  return Values{Store().GetInt(kAutoCheck, 1) == 1, Store().GetInt(kAutoFill, 1) == 1,
                Store().GetInt(kMapColor, 1) == 1};
}

void Forget() {
  Store().Delete(kAutoCheck);
  Store().Delete(kAutoFill);
  Store().Delete(kMapColor);
  StorageController::Flush();
}

void RestoreInterrupted() {
  const auto remembered = Remembered();
  if (!remembered) return;
  eng::Log::Info("The tutorial was left unfinished; its settings are given back");
  Apply(*remembered);
  // Without this, the next start-up would apply the old values again over changes the player made
  // since.
  Forget();
}

}  // namespace HowToSettings
