/*
 * Checks whole-file writes that either replace the target completely or leave it as it was, then
 * reads, then the clearing of leftover temporaries. Each test works in its own TempFolder and
 * mostly compares the set of names left there, so a stray temporary shows up as an extra name. The
 * clean-up tests plant leftovers by hand, named with a dot, the target's name, ".tmp-" and six
 * characters.
 */
#include "engine/platform/atomic_file.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/resource.h>

#include <csignal>

#include "tests/support/temp_folder.h"

namespace eng {
namespace {

using testing::TempFolder;

TEST(AtomicFileTest, WritesAndReplacesWithoutLeavingTemporaryFiles) {
  TempFolder folder;
  std::filesystem::path file = folder / "save.txt";

  ASSERT_TRUE(AtomicFile::Write(file, "first").ok());
  // Long after short, then empty after long: bytes surviving from an earlier write would show in
  // the read below.
  ASSERT_TRUE(AtomicFile::Write(file, std::string(100000, 'x')).ok());
  ASSERT_TRUE(AtomicFile::Write(file, "").ok());

  EXPECT_EQ(AtomicFile::Read(file).value(), "");
  EXPECT_EQ(folder.Names(), std::set<std::string>{"save.txt"});
}

TEST(AtomicFileTest, KeepsTheOldFileWhenWritingFails) {
  TempFolder folder;
  std::filesystem::path file = folder / "save.txt";
  ASSERT_TRUE(AtomicFile::Write(file, "old content").ok());

  // A file-size limit makes the write itself fail half-way, like a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Only the soft limit drops. The hard limit stays, so the process may raise the soft one back
  // without privileges.
  rlimit small = saved;
  small.rlim_cur = 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  // 64 KiB against a limit of 1024 bytes. With SIGXFSZ ignored, the write returns an error instead
  // of the signal ending the process.
  Status written = AtomicFile::Write(file, std::string(64 * 1024, 'n'));
  // The limit covers the whole process, so it is lifted before the checks below read files or
  // print.
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);
  std::signal(SIGXFSZ, SIG_DFL);

  ASSERT_FALSE(written.ok());
  EXPECT_NE(written.error().message.find("save.txt"), std::string::npos) << written.error().message;
  EXPECT_EQ(AtomicFile::Read(file).value(), "old content");
  EXPECT_EQ(folder.Names(), std::set<std::string>{"save.txt"});
}

TEST(AtomicFileTest, ReportsTargetsThatCannotBeWritten) {
  TempFolder folder;
  std::filesystem::create_directory(folder / "taken");
  folder.Write("taken/inside.txt", "kept");

  EXPECT_FALSE(AtomicFile::Write(folder / "taken", "x").ok());
  EXPECT_EQ(folder.Read("taken/inside.txt"), "kept");
  EXPECT_EQ(folder.Names(), std::set<std::string>{"taken"});

  EXPECT_FALSE(AtomicFile::Write(folder / "missing" / "file.txt", "x").ok());
}

TEST(AtomicFileTest, ReadErrorsNameTheFile) {
  TempFolder folder;
  Result<std::string> missing = AtomicFile::Read(folder / "nothing.txt");
  ASSERT_FALSE(missing.ok());
  EXPECT_NE(missing.error().message.find("nothing.txt"), std::string::npos);
  // A folder exists but has no content to read as a file, so this must fail too.
  EXPECT_FALSE(AtomicFile::Read(folder.path()).ok());
}

TEST(AtomicFileTest, AFifoIsRefusedInsteadOfWaitedOn) {
  TempFolder folder;
  // A blocking open of a FIFO for reading waits for a writer, and none ever comes here.
  ASSERT_EQ(mkfifo((folder / "pipe.json").c_str(), 0600), 0);
  Result<std::string> read = AtomicFile::Read(folder / "pipe.json");
  ASSERT_FALSE(read.ok());
  EXPECT_NE(read.error().message.find("a FIFO"), std::string::npos) << read.error().message;
}

TEST(AtomicFileTest, StaleTemporariesOfOneFileAreRemoved) {
  TempFolder folder;
  folder.Write("SaveData.json", "kept");
  folder.Write(".SaveData.json.tmp-Ab12Cd", "left by a kill");
  folder.Write(".SaveData.json.tmp-xY98zW", "left by a kill");
  folder.Write(".preferences.json.tmp-Ab12Cd", "another file's");
  // "toolong" has seven characters where a temporary's suffix has six, so this file must stay.
  folder.Write(".SaveData.json.tmp-toolong", "not ours");
  EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(folder / "SaveData.json"), 2);
  EXPECT_EQ(folder.Names(), (std::set<std::string>{".SaveData.json.tmp-toolong", ".preferences.json.tmp-Ab12Cd",
                                                   "SaveData.json"}));
}

TEST(AtomicFileTest, StaleTemporariesOfAFolderAreRemovedByExtension) {
  TempFolder folder;
  for (const char* name : {"save_data.sav", ".save_data.sav.tmp-Ab12Cd", ".save_data.sav.tmp-xY98zW",
                           ".other game.sav.tmp-000000", ".notes.txt.tmp-Ab12Cd", ".sav.tmp-Ab12Cd",
                           ".save_data.sav.tmp-toolong", "save_data.sav.tmp-Ab12Cd", ".tmp-Ab12Cd"})
    folder.Write(name, "x");
  // The name fits in full, but a directory is not a leftover file and must survive.
  std::filesystem::create_directory(folder / ".folder.sav.tmp-Ab12Cd");
  std::vector<std::string> removed = AtomicFile::RemoveStaleTemporariesIn(folder.path(), ".sav");
  std::sort(removed.begin(), removed.end());
  // One target name comes back per removed temporary, hence save_data.sav twice.
  EXPECT_EQ(removed, (std::vector<std::string>{"other game.sav", "save_data.sav", "save_data.sav"}));
  // The survivors have another extension, nothing before ".sav", a seven-character suffix, no
  // leading dot or no target name at all.
  EXPECT_EQ(folder.Names(), (std::set<std::string>{".folder.sav.tmp-Ab12Cd", ".notes.txt.tmp-Ab12Cd", ".sav.tmp-Ab12Cd",
                                                   ".save_data.sav.tmp-toolong", ".tmp-Ab12Cd", "save_data.sav",
                                                   "save_data.sav.tmp-Ab12Cd"}));
  EXPECT_TRUE(AtomicFile::RemoveStaleTemporariesIn(folder / "missing", ".sav").empty());
}

}  // namespace
}  // namespace eng
