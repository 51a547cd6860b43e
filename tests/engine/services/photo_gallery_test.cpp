/*
 * Exercises saving PNG pictures into an album folder below a pictures root, and finding that root
 * from the user's settings. SavePng does the work and returns a path or an error, while
 * SaveImageToGallery returns the permission at once and reports the outcome through a callback
 * that a later Pump runs. On the way, album and picture names are turned into harmless file names,
 * and a name already taken gets a number instead of being overwritten. The last tests feed
 * user-dirs text to the parser and then look the folder up through environment variables.
 */
#include "engine/services/photo_gallery.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/services/gallery_file_name.h"
#include "engine/services/pictures_folder.h"
#include "tests/support/temp_folder.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// This is only the beginning of a PNG, with no image data after the header's tag. Saves accept it,
// so the check looks at the leading bytes and does not decode the picture.
const std::vector<std::uint8_t> kPng{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                     0,    0,   0,   13,  'I',  'H',  'D',  'R'};

// The range constructor keeps the zero bytes, which a conversion through a C string would cut off.
std::string Text(const std::vector<std::uint8_t>& bytes) {
  return {bytes.begin(), bytes.end()};
}

class PhotoGalleryTest : public ::testing::Test {
 protected:
  testing::TempFolder temp;
  // The root is built from temp and the gallery from the root, so the order of these members
  // matters. The folder itself is not created here.
  fs::path root = temp / "Pictures";
  PhotoGallery gallery{root};
};

TEST_F(PhotoGalleryTest, SavesIntoTheAlbumWithoutReplacingAPicture) {
  auto first = gallery.SavePng("Vantorel", "Forest", kPng);
  ASSERT_TRUE(first) << first.error().message;
  EXPECT_EQ(first.value(), root / "Vantorel" / "Forest.png");
  EXPECT_EQ(temp.Read("Pictures/Vantorel/Forest.png"), Text(kPng));

  std::vector<std::uint8_t> other = kPng;
  // One extra byte tells the two pictures apart, so the checks below would notice if the second
  // had replaced the first.
  other.push_back(42);
  auto second = gallery.SavePng("Vantorel", "Forest", other);
  ASSERT_TRUE(second);
  EXPECT_EQ(second.value(), root / "Vantorel" / "Forest (2).png");
  EXPECT_EQ(temp.Read("Pictures/Vantorel/Forest.png"), Text(kPng)) << "the first one stays";
  EXPECT_EQ(temp.Read("Pictures/Vantorel/Forest (2).png"), Text(other));
  // The iterator also lists names starting with a dot, so a forgotten temporary would raise the
  // count to 3.
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(root / "Vantorel")) ++files;
  EXPECT_EQ(files, 2u) << "no temporary file left";
}

// A save killed before its rename leaves its temporary and the empty file that reserved the
// name; the next save into the album removes both, and a picture of the player's stays.
TEST_F(PhotoGalleryTest, WhatAKilledSaveLeftIsRemovedByTheNextSave) {
  // Three situations lie side by side. Forest is empty with a temporary, so both go; Lake is empty
  // without one and stays; Sea has content, so only its temporary goes.
  temp.Write("Pictures/Vantorel/Forest.png", "");
  temp.Write("Pictures/Vantorel/.Forest.png.tmp-Ab12Cd", "half a picture");
  temp.Write("Pictures/Vantorel/Lake.png", "");  // empty, but no temporary of ours beside it
  temp.Write("Pictures/Vantorel/Sea.png", Text(kPng));
  temp.Write("Pictures/Vantorel/.Sea.png.tmp-Ab12Cd", "half a picture");
  auto saved = gallery.SavePng("Vantorel", "Forest", kPng);
  ASSERT_TRUE(saved) << saved.error().message;
  // Had the empty file stayed, the name would count as taken and the picture would become "Forest
  // (2).png".
  EXPECT_EQ(saved.value(), root / "Vantorel" / "Forest.png") << "the name is free again";
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(root / "Vantorel")) names.insert(entry.path().filename().string());
  EXPECT_EQ(names, (std::set<std::string>{"Forest.png", "Lake.png", "Sea.png"}));
  EXPECT_EQ(temp.Read("Pictures/Vantorel/Sea.png"), Text(kPng));
}

TEST_F(PhotoGalleryTest, NamesThatCouldEscapeStayInsideTheAlbum) {
  auto saved = gallery.SavePng("../Vantorel", "../../etc/passwd", kPng);
  ASSERT_TRUE(saved);
  // Slashes become underscores and leading dots are dropped: "../Vantorel" turns into
  // ".._Vantorel" and then "_Vantorel". Dots further inside are harmless without a slash and
  // remain.
  EXPECT_EQ(saved.value(), root / "_Vantorel" / "_.._etc_passwd.png");

  struct Case {
    std::string name;
    std::string safe;
  };
  // The limit counts bytes. Cutting exactly there would keep one of the last character's three
  // bytes and leave broken UTF-8, so the whole character is dropped and the result is one byte
  // short of the limit.
  const std::string longKorean =
      std::string(kMaxGalleryNameBytes - 1, 'a') + "숲";  // 3-byte character at the cut
  // Spaces and dots are trimmed at both ends, and control characters become underscores. A name of
  // which nothing remains, such as "..", gives way to the fallback.
  for (const Case& c :
       std::vector<Case>{{"Forest", "Forest"},
                         {"Night Sky", "Night Sky"},
                         {"a/b\\c", "a_b_c"},
                         {"..", "fallback"},
                         {"", "fallback"},
                         {" .hidden. ", "hidden"},
                         {"tab\there\n", "tab_here_"},
                         {"밤하늘", "밤하늘"},
                         {longKorean, std::string(kMaxGalleryNameBytes - 1, 'a')}}) {
    EXPECT_EQ(GalleryFileName(c.name, "fallback"), c.safe) << c.name;
  }
}

TEST_F(PhotoGalleryTest, BytesThatAreNotAPngAreRefused) {
  auto saved = gallery.SavePng("Vantorel", "Forest",
                               std::vector<std::uint8_t>{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0});
  ASSERT_FALSE(saved);
  EXPECT_EQ(saved.error().message, "Cannot save \"Forest\": the picture is not a PNG");
  // The bytes are checked before any folder is made, so a refused picture leaves no trace on disk.
  EXPECT_FALSE(fs::exists(root));
}

TEST_F(PhotoGalleryTest, AsyncSaveAnswersGrantedAtOnceAndTheOutcomeOnALaterPump) {
  std::optional<std::string> error;
  EXPECT_EQ(gallery.SaveImageToGallery(kPng, "Vantorel", "Forest",
                                       [&](const std::string& e) { error = e; }),
            GalleryPermission::Granted);
  gallery.WaitUntilIdle();
  // The write is finished but unanswered until Pump runs. The optional keeps "no answer yet" apart
  // from the empty string, which means success.
  EXPECT_FALSE(error);
  EXPECT_EQ(gallery.Pump(), 1u);
  EXPECT_EQ(error, "");
  EXPECT_TRUE(fs::exists(root / "Vantorel" / "Forest.png"));

  gallery.SaveImageToGallery({1, 2, 3}, "Vantorel", "Broken",
                             [&](const std::string& e) { error = e; });
  gallery.WaitUntilIdle();
  gallery.Pump();
  EXPECT_EQ(error, "Cannot save \"Broken\": the picture is not a PNG");

  temp.Write("file", "x");
  // The new root lies beneath a regular file and cannot be created, so permission is denied at
  // once and no callback is queued.
  gallery.SetPicturesRoot(temp / "file" / "Pictures");
  bool called = false;
  EXPECT_EQ(gallery.SaveImageToGallery(kPng, "Vantorel", "Forest",
                                       [&](const std::string&) { called = true; }),
            GalleryPermission::Denied);
  gallery.WaitUntilIdle();
  EXPECT_EQ(gallery.Pump(), 0u);
  EXPECT_FALSE(called) << "a denied request is never answered";
}

TEST_F(PhotoGalleryTest, EveryGrantedSaveIsAnsweredExactlyOnceAlsoWhenTheWriteFails) {
  // The album's place is taken by a file: storage is granted, the write itself fails.
  fs::create_directories(root);
  // Permission depends on the root, which exists, so both requests are granted. The failure shows
  // only when the album folder is needed, and it has to arrive through the callback.
  temp.Write("Pictures/Vantorel", "not a folder");
  std::vector<std::string> answers;
  for (const char* name : {"Forest", "Sea"})
    ASSERT_EQ(gallery.SaveImageToGallery(kPng, "Vantorel", name, [&](const std::string& e) { answers.push_back(e); }),
              GalleryPermission::Granted);
  gallery.WaitUntilIdle();
  EXPECT_EQ(gallery.Pump(), 2u);
  // The second pump finds nothing, which shows that no answer is delivered twice.
  EXPECT_EQ(gallery.Pump(), 0u);
  ASSERT_EQ(answers.size(), 2u);
  for (const std::string& error : answers) EXPECT_NE(error.find("album folder"), std::string::npos) << error;
  EXPECT_FALSE(fs::exists(root / "Vantorel" / "Forest.png"));
}

TEST(PicturesFolder, UserDirsEntryIsReadLikeAShellWould) {
  const fs::path home = "/home/player";
  struct Case {
    std::string text;
    std::optional<fs::path> folder;
  };
  // The last assignment wins, escaped quotes are resolved and spaces around the line are ignored.
  // A value is refused if it is relative or its quote is not closed; $HOMEWORK is another
  // variable, so matching the first letters of $HOME is not enough.
  for (const Case& c : std::vector<Case>{
           {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", home / "Bilder"},
           {"# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\r\n  XDG_PICTURES_DIR=\"/data/pics\"  \n",
            "/data/pics"},
           {"XDG_PICTURES_DIR=\"$HOME/\"", home},
           {"XDG_PICTURES_DIR=\"$HOME/A \\\"B\\\"\"", home / "A \"B\""},
           {"XDG_PICTURES_DIR=\"$HOME/One\"\nXDG_PICTURES_DIR=\"$HOME/Two\"\n", home / "Two"},
           {"XDG_PICTURES_DIR=\"relative/path\"", std::nullopt},
           {"XDG_PICTURES_DIR=\"$HOMEWORK/x\"", std::nullopt},
           {"XDG_PICTURES_DIR=\"$HOME/unclosed", std::nullopt},
           {"#XDG_PICTURES_DIR=\"/commented\"", std::nullopt},
           {"", std::nullopt}}) {
    EXPECT_EQ(PicturesFolderFromUserDirs(c.text, home), c.folder) << c.text;
  }
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    // The old value is copied because setenv may invalidate the pointer that getenv returned. Only
    // the pointer to the name is kept, so the name must outlive this object, as a string literal
    // does.
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    // A variable that was unset before is removed again, since setting it to an empty text would
    // not be the same.
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }
  // A copy would restore the variable a second time, possibly while the test still relies on the
  // new value.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(PicturesFolder, ComesFromTheUserDirsFileElsePicturesInHome) {
  testing::TempFolder home;
  ScopedEnv homeVariable("HOME", home.path().string());
  // Set as well as HOME, so that a value from the developer's own session cannot lead the lookup
  // to real settings.
  ScopedEnv config("XDG_CONFIG_HOME", (home / "conf").string());
  EXPECT_EQ(UserPicturesFolder(), home / "Pictures");
  // The first lookup had no file to read and fell back to Pictures. The second must see the new
  // file, so the result may not be remembered between calls.
  home.Write("conf/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n");
  EXPECT_EQ(UserPicturesFolder(), home / "Fotos");
}

}  // namespace
}  // namespace eng
