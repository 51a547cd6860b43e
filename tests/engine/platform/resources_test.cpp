/*
 * Exercises reading below one resource folder, which is filled with known files for each test.
 * Texts are read by path or listed by folder, named without their extension and in the order that
 * NaturalNameLess tests on its own. A path may leave out the extension as long as a single file
 * fits. Paths leading out of the folder are refused, and a text name that is not a regular file
 * makes the whole listing fail.
 */
#include "engine/platform/resources.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace eng {
namespace {

using testing::TempFolder;

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_.Write("res/JsonFiles/Chapter/10.json", "ten");
    root_.Write("res/JsonFiles/Chapter/2.json", "two");
    // The three leading bytes are the UTF-8 byte order mark, which must not show up in the text
    // that is read.
    root_.Write("res/JsonFiles/Chapter/0.json", "\xEF\xBB\xBFzero");
    root_.Write("res/JsonFiles/Chapter/1.txt", "one");
    root_.Write("res/JsonFiles/Chapter/picture.png", "not text");
    // The length is given because the content holds a zero byte, where a plain C string would end.
    root_.Write("res/SmallBGImages/3.png", std::string("\x89PNG\0\x01", 6));
    // The two files differ only in extension, so Twice/a alone cannot tell which is meant.
    root_.Write("res/Twice/a.png", "1");
    root_.Write("res/Twice/a.jpg", "2");
    root_.Write("secret.txt", "outside");
  }

  TempFolder root_;
  // Initialised from root_, so it has to be declared after it. It is built before SetUp runs, when
  // there is no res folder yet.
  Resources resources_{root_ / "res"};
};

TEST_F(ResourcesTest, ListsTextResourcesInNameOrder) {
  Result<std::vector<TextResource>> texts = resources_.ListTexts("JsonFiles/Chapter");
  ASSERT_TRUE(texts.ok()) << texts.error().message;
  std::vector<std::string> names, contents;
  for (const auto& text : texts.value()) {
    names.push_back(text.name);
    contents.push_back(text.text);
  }
  // By value 10 comes after 2, where plain text order would put it before. The .json and .txt
  // files are sorted together, and the .png is left out.
  EXPECT_EQ(names, (std::vector<std::string>{"0", "1", "2", "10"}));
  EXPECT_EQ(contents, (std::vector<std::string>{"zero", "one", "two", "ten"}));

  EXPECT_FALSE(resources_.ListTexts("JsonFiles/Missing").ok());
}

// Skipping such an entry would move every later chapter up one place.
TEST_F(ResourcesTest, ATextNameThatIsNotAFileIsAFault) {
  std::filesystem::create_directories(root_ / "res/JsonFiles/Chapter/3.json");
  Result<std::vector<TextResource>> folder = resources_.ListTexts("JsonFiles/Chapter");
  ASSERT_FALSE(folder.ok());
  EXPECT_NE(folder.error().message.find("3.json"), std::string::npos) << folder.error().message;
  EXPECT_NE(folder.error().message.find("a folder"), std::string::npos) << folder.error().message;

  std::filesystem::remove(root_ / "res/JsonFiles/Chapter/3.json");
  ASSERT_EQ(mkfifo((root_ / "res/JsonFiles/Chapter/3.json").c_str(), 0600), 0);
  folder = resources_.ListTexts("JsonFiles/Chapter");
  ASSERT_FALSE(folder.ok());
  EXPECT_NE(folder.error().message.find("a FIFO"), std::string::npos) << folder.error().message;
}

TEST_F(ResourcesTest, ReadsByPathWithOrWithoutExtension) {
  EXPECT_EQ(resources_.ReadText("JsonFiles/Chapter/2.json").value(), "two");
  // Backslashes, a leading ./ and doubled slashes lead to the same files as the plain path.
  EXPECT_EQ(resources_.ReadText("JsonFiles\\Chapter\\2").value(), "two");
  EXPECT_EQ(resources_.ReadText("./JsonFiles//Chapter/0.json").value(), "zero");
  EXPECT_EQ(resources_.ReadBytes("SmallBGImages/3").value(),
            (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', 0, 1}));
  EXPECT_TRUE(resources_.Exists("SmallBGImages/3"));
  EXPECT_FALSE(resources_.Exists("SmallBGImages/4"));
  // A folder does not count as a resource, though the path exists.
  EXPECT_FALSE(resources_.Exists("JsonFiles"));

  Result<std::string> ambiguous = resources_.ReadText("Twice/a");
  ASSERT_FALSE(ambiguous.ok());
  EXPECT_NE(ambiguous.error().message.find("ambiguous"), std::string::npos);
  EXPECT_EQ(resources_.ReadText("Twice/a.jpg").value(), "2");
}

TEST_F(ResourcesTest, PathsThatLeaveTheFolderAreRefused) {
  // Covers climbing with .. at the start, in the middle and with backslashes, absolute paths, and
  // a zero byte, at which a C path would end early. The one without extension checks that the
  // search for a fitting file cannot leave the folder either.
  const std::string escapes[] = {"../secret.txt", "../secret", "JsonFiles/../../secret.txt", "..\\secret.txt",
                                 (root_ / "secret.txt").string(), "/etc/passwd", std::string("a\0b", 3)};
  for (const std::string& path : escapes) {
    SCOPED_TRACE(path);
    Result<std::string> text = resources_.ReadText(path);
    ASSERT_FALSE(text.ok());
    // The wording matters: a mere failure to find the file would not show that the path itself was
    // turned down.
    EXPECT_NE(text.error().message.find("refused"), std::string::npos) << text.error().message;
    EXPECT_FALSE(resources_.Exists(path));
    EXPECT_FALSE(resources_.ReadBytes(path).ok());
  }
  EXPECT_FALSE(resources_.ListTexts("..").ok());
}

TEST(NaturalNameOrderTest, DigitRunsCompareByValue) {
  struct Case {
    std::string_view a, b;
    bool less;
  };
  // Runs of equal value still get an order, with 01 before 1. The last pair is too large for a
  // 64-bit integer, so digit runs cannot simply be converted to numbers. A name that is the
  // beginning of another comes first.
  const Case cases[] = {
      {"2", "10", true},        {"10", "2", false},      {"chapter9", "chapter10", true},
      {"a", "b", true},         {"a", "a1", true},       {"a1", "a", false},
      {"a2b", "a10a", true},    {"1", "01", false},      {"01", "1", true},
      {"x", "x", false},        {"99999999999999999999", "100000000000000000000", true},
  };
  for (const Case& c : cases) EXPECT_EQ(NaturalNameLess(c.a, c.b), c.less) << c.a << " < " << c.b;
}

}  // namespace
}  // namespace eng
