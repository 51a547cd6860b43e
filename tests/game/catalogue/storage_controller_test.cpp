#include "game/catalogue/storage_controller.h"

#include <gtest/gtest.h>

#include "engine/platform/preference_store.h"

namespace {

TEST(StorageControllerTest, FreshInstallDefaultsAndBooleanEncoding) {
  eng::PreferenceStore::Shared() = eng::PreferenceStore();
  EXPECT_EQ(StorageController::ActiveChapterIndex(), 0);
  EXPECT_EQ(StorageController::MapColorIndex(), -1);
  EXPECT_EQ(StorageController::CompleteData(), std::nullopt);
  EXPECT_FALSE(StorageController::IsPlayedHowTo());
  struct Flag {
    bool (*get)();
    void (*set)(bool);
    const char* key;
    bool fallback;
  };
  const Flag flags[] = {
      {StorageController::UseBGM_1, StorageController::SetUseBGM_1, "UseBGM_1", true},
      {StorageController::UseBGM_2, StorageController::SetUseBGM_2, "UseBGM_2", true},
      {StorageController::UseBGM_3, StorageController::SetUseBGM_3, "UseBGM_3", true},
      {StorageController::UseSound, StorageController::SetUseSound, "UseSound", true},
      {StorageController::UseMapColor, StorageController::SetUseMapColor, "UseMapColor", true},
      {StorageController::UseAutoCheck, StorageController::SetUseAutoCheck, "AutoCheck", true},
      {StorageController::UseAutoFill, StorageController::SetUseAutoFill, "AutoFill", true},
      {StorageController::UseZoom, StorageController::SetUseZoom, "UseZoom", true},
      {StorageController::UseOneHandMode, StorageController::SetUseOneHandMode, "UseOneHandMode", false},
  };
  auto& store = eng::PreferenceStore::Shared();
  for (const auto& f : flags) {
    SCOPED_TRACE(f.key);
    EXPECT_EQ(f.get(), f.fallback);
    f.set(!f.fallback);
    EXPECT_EQ(store.GetInt(f.key, -5), f.fallback ? 0 : 1);
    store.SetInt(f.key, 2);
    EXPECT_FALSE(f.get()) << "only 1 reads as true";
  }
  eng::PreferenceStore::Shared() = eng::PreferenceStore();
}

}  // namespace
