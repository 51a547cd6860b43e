/*
 * Checks that a changed preference stays in memory while frames run and is written once a posted
 * pause is handled by the next frame.
 */
#include "engine/app/flush_on_pause.h"

#include <gtest/gtest.h>

#include "engine/platform/preference_store.h"
#include "tests/support/temp_folder.h"

namespace eng {
namespace {

TEST(FlushOnPauseTest, ChangedPreferencesReachTheFileWhenTheAppPauses) {
  testing::TempFolder folder;
  PreferenceStore::Shared() = PreferenceStore::Open(folder.path());
  Engine engine;
  FlushPreferencesOnPause flush(engine);
  PreferenceStore::Shared().SetInt("UseSound", 0);
  engine.Frame(kFixedStep);
  EXPECT_EQ(folder.Read("preferences.json"), "") << "nothing is written while the game runs";

  engine.Post(AppEvent::Pause);
  engine.Frame(kFixedStep);
  // The fallback is 1, so a 0 can only come from the file.
  EXPECT_EQ(PreferenceStore::Open(folder.path()).GetInt("UseSound", 1), 0);
  EXPECT_FALSE(PreferenceStore::Shared().IsDirty());
  // The store is shared by the process, so later tests get an empty one.
  PreferenceStore::Shared() = PreferenceStore();
}

}  // namespace
}  // namespace eng
