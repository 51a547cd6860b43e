/*
 * Exercises the typed settings that StorageController keeps in the process-wide PreferenceStore:
 * their defaults, how booleans are encoded, and what happens to stored values that make no sense.
 * A bad value is caught either when its getter reads it or by CheckStored, which goes over the
 * stored values in one pass. Either way it is logged once and removed, and later reads give the
 * default. Every test swaps in an empty store at its start and end, because the store is shared by
 * the whole process.
 */
#include "game/catalogue/storage_controller.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/platform/preference_store.h"

namespace {

TEST(StorageControllerTest, FreshInstallDefaultsAndBooleanEncoding) {
  // Whatever an earlier test stored would otherwise pass for a default here.
  eng::PreferenceStore::Shared() = eng::PreferenceStore();
  EXPECT_EQ(StorageController::ActiveChapterIndex(), 0);
  EXPECT_EQ(StorageController::MapColorIndex(), -1);
  EXPECT_EQ(StorageController::CompleteData(), std::nullopt);
  EXPECT_FALSE(StorageController::IsPlayedHowTo());
  struct Flag {
    bool (*get)();
    void (*set)(bool);
    // The stored key is not always the method name: UseAutoCheck is kept under "AutoCheck" and
    // UseAutoFill under "AutoFill". Changing a key would make players' saved settings read as
    // absent.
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
    // Reads the raw integer, with -5 standing for "nothing stored", so a setter that wrote under
    // another key would show up. A setting whose default is true has just been turned off and must
    // hold 0; the others must hold 1.
    EXPECT_EQ(store.GetInt(f.key, -5), f.fallback ? 0 : 1);
  }
  eng::PreferenceStore::Shared() = eng::PreferenceStore();
}

// Values the game never writes must not reach a table index or flip a setting.
TEST(StorageControllerTest, OutOfRangeValuesReadAsTheDefaultWithAWarning) {
  eng::PreferenceStore::Shared() = eng::PreferenceStore();
  auto& store = eng::PreferenceStore::Shared();
  struct Case {
    const char* key;
    int stored;
    // Boolean getters are wrapped in lambdas that return int, so that they fit the same function
    // pointer as the index getter.
    int (*read)();
    int expected;
  };
  const Case cases[] = {
      {"MapColorIndex", 7, StorageController::MapColorIndex, -1},
      {"MapColorIndex", 0, StorageController::MapColorIndex, -1},
      {"MapColorIndex", -2, StorageController::MapColorIndex, -1},
      {"MapColorIndex", 3, StorageController::MapColorIndex, 3},
      {"UseBGM_2", 5, [] { return int{StorageController::UseBGM_2()}; }, 1},
      {"UseOneHandMode", 2, [] { return int{StorageController::UseOneHandMode()}; }, 0},
      {"AutoCheck", -1, [] { return int{StorageController::UseAutoCheck()}; }, 1},
      {"UseZoom", 0, [] { return int{StorageController::UseZoom()}; }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
    store.SetInt(c.key, c.stored);
    // A new capture for each case keeps the warnings of earlier cases out of the count.
    eng::LogCapture log;
    EXPECT_EQ(c.read(), c.expected);
    // A legal value reads back as itself: 3 stays 3, while 7 comes back as -1. This shortcut holds
    // only while no bad value in the table equals its own default.
    const bool valid = c.stored == c.expected;
    const auto warnings = log.Messages(eng::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), valid ? 0u : 1u);
    if (!valid) {
      EXPECT_EQ(warnings[0], "Preference " + std::string(c.key) + " holds " + std::to_string(c.stored) +
                                 ", which the game never stores; using " + std::to_string(c.expected));
    }
    EXPECT_EQ(c.read(), c.expected) << "and again";
    EXPECT_EQ(store.Has(c.key), valid) << "a bad value is dropped";
  }
  eng::PreferenceStore::Shared() = eng::PreferenceStore();
}

// A number where text belongs, or text where a number does, is said so, never passed over:
// "CompleteData": 5 would otherwise start every stage over without a word.
TEST(StorageControllerTest, AValueOfTheWrongKindIsReportedAndDropped) {
  eng::PreferenceStore::Shared() = eng::PreferenceStore();
  auto& store = eng::PreferenceStore::Shared();
  store.SetInt("CompleteData", 5);
  store.SetText("UseZoom", "yes");
  // Longer than the message will quote: the warning below carries the first 40 characters followed
  // by dots.
  store.SetText("ActiveChapterIndex", std::string(100, 'x'));
  eng::LogCapture log;
  StorageController::CheckStored();
  // The warnings come in the order in which CheckStored goes through the keys, not the order
  // stored above, so ActiveChapterIndex is reported before UseZoom.
  EXPECT_EQ(log.Messages(eng::LogLevel::Warning),
            (std::vector<std::string>{
                "Preference CompleteData holds 5, which the game never stores; it is read as absent",
                "Preference ActiveChapterIndex holds the text \"" + std::string(40, 'x') +
                    "...\", which the game never stores; using 0",
                "Preference UseZoom holds the text \"yes\", which the game never stores; using 1"}));
  EXPECT_FALSE(store.Has("CompleteData"));
  EXPECT_FALSE(store.Has("UseZoom"));
  EXPECT_EQ(StorageController::CompleteData(), std::nullopt);
  EXPECT_TRUE(StorageController::UseZoom());
  // The two reads above found the bad values already removed, so they added no warnings to the
  // three.
  EXPECT_EQ(log.Messages(eng::LogLevel::Warning).size(), 3u) << "once only";
  eng::PreferenceStore::Shared() = eng::PreferenceStore();
}

}  // namespace
