/*
 * Checks how the data folder is chosen: a given path is created along with its parents and
 * returned as absolute, while an empty path falls back to SDL's per-user folder for the two names.
 * An ordinary file in the folder's place is an error.
 */
#include "engine/platform/data_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/temp_folder.h"

namespace eng {
namespace {

using testing::TempFolder;

TEST(DataFolderTest, GivenFolderIsCreated) {
  TempFolder root;
  Result<std::filesystem::path> folder = DataFolder::Resolve(root / "a/b/data", "Org", "App");
  ASSERT_TRUE(folder.ok()) << folder.error().message;
  EXPECT_TRUE(std::filesystem::is_directory(root / "a/b/data"));
  EXPECT_TRUE(folder.value().is_absolute());

  root.Write("file", "x");
  EXPECT_FALSE(DataFolder::Resolve(root / "file", "Org", "App").ok());
}

TEST(DataFolderTest, WithoutAFolderSdlsPreferencePathIsUsed) {
  TempFolder home;
  // SDL builds its per-user path from XDG_DATA_HOME on Linux.
  ASSERT_EQ(setenv("XDG_DATA_HOME", home.path().c_str(), 1), 0);
  Result<std::filesystem::path> folder = DataFolder::Resolve({}, "Org", "App");
  // Removed before the first check that can return early, so later tests do not inherit it.
  unsetenv("XDG_DATA_HOME");
  ASSERT_TRUE(folder.ok()) << folder.error().message;
  EXPECT_TRUE(std::filesystem::equivalent(folder.value(), home / "Org/App"));
}

}  // namespace
}  // namespace eng
