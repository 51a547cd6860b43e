// The one loader of chapter files, shared by the game and the puzzle tool: what it refuses,
// and that each refusal names the file and the stage.
#include "game/catalogue/chapter_file.h"

#include <gtest/gtest.h>

#include "engine/gfx/image.h"
#include "tests/game/catalogue/catalogue_fixture.h"

namespace Gridlo {
namespace {

// The index is written as given, even when it disagrees with the file's place in the list, and
// stages is raw JSON that the caller joins with commas.
std::string Chapter(int index, const std::string& stages) {
  return R"({"name":["A","A","A"],"index":)" + std::to_string(index) + R"(,"normalStages":[)" + stages + "]}";
}
// The key is text rather than a number so that a case can give one such as "zero".
std::string StageAt(const std::string& key, int x, int y, int w, int h) {
  return R"({"uniqueKey":")" + key + R"(","name":["s","s","s"],"x":)" + std::to_string(x) + R"(,"y":)" +
         std::to_string(y) + R"(,"width":)" + std::to_string(w) + R"(,"height":)" + std::to_string(h) + "}";
}

TEST(ChapterLoaderTest, RefusesWhatTheGameCannotShow) {
  struct Case {
    const char* what;
    std::vector<ChapterText> files;
    const char* fault;
  };
  // Fixes the edge for the rectangle cases: a stage at x = 38 that is 5 wide would end at 43, past
  // 40.
  const PictureSize picture{40, 20};
  // Several values sit where careless arithmetic would wrap. 100000 x 100000 is beyond 32 bits, 20
  // minus a y of -2147483647 is too, and 18446744073709551615 cut to 32 bits would read as -1. The
  // repeated key is caught by the position rule: the second "0" stands at position 1, so it must
  // be "1".
  const Case cases[] = {
      {"huge", {{"0.json", Chapter(0, StageAt("0", 0, 0, 100000, 100000))}},
       "0.json: stage 0 \"s\": size 100000x100000; width and height must be at least 1 and at most 100"},
      {"negative", {{"0.json", Chapter(0, StageAt("0", 0, 0, -5, -1))}}, "size -5x-1"},
      {"empty", {{"0.json", Chapter(0, StageAt("0", 0, 0, 0, 0))}}, "size 0x0"},
      {"outside", {{"0.json", Chapter(0, StageAt("0", 38, 0, 5, 5))}},
       "rectangle at (38, 0) of 5x5 is not inside the 40x20 total picture"},
      {"below", {{"0.json", Chapter(0, StageAt("0", 0, -2147483647, 5, 5))}}, "is not inside"},
      {"duplicate key",
       {{"0.json", Chapter(0, StageAt("0", 0, 0, 5, 5) + "," + StageAt("0", 5, 0, 5, 5))}},
       "0.json: stage 0 \"s\": key must be \"1\", its position in the stage list"},
      {"key not a number", {{"0.json", Chapter(0, StageAt("zero", 0, 0, 5, 5))}}, "key must be \"0\""},
      {"index -1", {{"0.json", Chapter(-1, StageAt("0", 0, 0, 5, 5))}},
       "0.json: index is -1 but the chapter loads at position 0"},
      {"panels unlike counts",
       {{"0.json", R"({"index":0,"bigStages":[{"name":["B","B","B"],"xCount":2,"yCount":1,"stageInfos":[)" +
                       StageAt("0", 0, 0, 5, 5) + "]}]}"}},
       "0.json: big stage \"B\": 1 panels but xCount x yCount is 2"},
      {"wrong type", {{"0.json", Chapter(0, R"({"uniqueKey":"0","width":"5"})")}},
       "0.json: normalStages[0].width is the text \"5\", not a whole number that fits in 32 bits"},
      {"beyond 64 bits", {{"0.json", Chapter(0, R"({"uniqueKey":"0","x":18446744073709551615})")}},
       "normalStages[0].x is 18446744073709551615, not a whole number that fits in 32 bits"},
      {"two languages", {{"0.json", R"({"index":0,"info":["a","b"]})"}}, "0.json: info has 2 texts; it needs 3"},
  };
  for (const Case& c : cases) {
    const CatalogueResult result = LoadCatalogue(c.files, picture);
    ASSERT_FALSE(result.ok()) << c.what;
    const std::string summary = result.error().Summary();
    // Only a part of the summary is compared, so a case may leave out the file name or the tail of
    // the message.
    EXPECT_NE(summary.find(c.fault), std::string::npos) << c.what << ": " << summary;
  }
}

TEST(ChapterLoaderTest, NullMembersAreAbsentAndEveryFaultIsListed) {
  // The name and x are null and y is missing altogether, yet the stage loads and x reads as 0.
  const CatalogueResult sound =
      LoadCatalogue({{"0.json", Chapter(0, R"({"uniqueKey":"0","name":null,"x":null,"width":5,"height":5})")}});
  ASSERT_TRUE(sound.ok()) << sound.error().Summary();
  EXPECT_EQ(sound.value().stageInfos.at(0)->x, 0);

  // Three faults over two files: a width of 0, an index of 7 at position 1, and a key "9" that
  // fits no position here. Loading must go on after the first fault to find them all; the summary
  // then spells out one and counts the other two.
  const CatalogueResult broken = LoadCatalogue(
      {{"0.json", Chapter(0, StageAt("0", 0, 0, 0, 5))}, {"1.json", Chapter(7, StageAt("9", 0, 0, 5, 5))}});
  ASSERT_FALSE(broken.ok());
  EXPECT_EQ(broken.error().faults.size(), 3u);
  EXPECT_NE(broken.error().Summary().find("(and 2 more)"), std::string::npos) << broken.error().Summary();
}

// Goes through the manager's start-up with real files on disk, where the tests above hand texts
// straight to LoadCatalogue.
class ChapterLoaderGameTest : public testing::CatalogueFixture {};

// The game ends the run with a content error rather than play a catalogue it cannot show.
TEST_F(ChapterLoaderGameTest, TheGameRefusesStagesOutsideItsTotalPicture) {
  // Stage 0 fills the 5 x 5 picture exactly and is allowed; stage 1 would reach x = 3 + 5 = 8.
  WriteChapter(0, Chapter(0, StageAt("0", 0, 0, 5, 5) + "," + StageAt("1", 3, 0, 5, 5)));
  eng::Image picture(5, 5);
  // Both encoded buffers are temporaries that live until the end of this statement, so the pointer
  // stays valid while the string copies from it. The size comes from a second encoding of the same
  // image.
  resources.Write("TotalPicture.png", std::string(reinterpret_cast<const char*>(eng::EncodePng(picture).data()),
                                                  eng::EncodePng(picture).size()));
  GridloMgr& mgr = StartManager();
  EXPECT_NE(mgr.ContentError().find("stage 1 \"s\": rectangle at (3, 0) of 5x5 is not inside the 5x5 total picture"),
            std::string::npos)
      << mgr.ContentError();
}

// A chapter file is a few kilobytes; parsing one of hundreds of megabytes would hold the
// start for a minute, so it is refused unread, named.
TEST_F(ChapterLoaderGameTest, AChapterFileFarLargerThanAnyIsRefusedUnread) {
  WriteChapter(0, Chapter(0, StageAt("0", 0, 0, 5, 5)));
  // The file has to exist before resize_file can lengthen it. Chapter 0 is sound, so the error can
  // only come from this one.
  WriteChapter(1, "");
  // 120 << 20 bytes is the 120.0 MB of the message.
  std::filesystem::resize_file(resources / "JsonFiles/Chapter/1.json", 120u << 20);  // sparse
  GridloMgr& mgr = StartManager();
  EXPECT_NE(mgr.ContentError().find("1.json: it is 120.0 MB, far larger than such a file ever is (at most 4.0 MB)"),
            std::string::npos)
      << mgr.ContentError();
}

// A total picture cut short or damaged inside would show every board empty, and a blank
// giant one would take gigabytes when a board opens: both stop the start-up with the reason.
TEST_F(ChapterLoaderGameTest, TheGameRefusesADamagedOrOversizedTotalPicture) {
  WriteChapter(0, Chapter(0, StageAt("0", 0, 0, 5, 5) + "," + StageAt("1", 5, 0, 5, 5)));
  // Just wide enough for both stages side by side, x 0 to 4 and 5 to 9, so the sound sheet must
  // pass.
  eng::Image sheet(10, 5);
  sheet.SetPixel(0, 0, eng::Rgba8{0, 0, 0, 255});
  const std::vector<std::uint8_t> png = eng::EncodePng(sheet);
  std::vector<std::uint8_t> junk = png;
  // The PNG signature and header chunk take 8 + 25 = 33 bytes, so starting at 40 leaves the image
  // size readable and damages what follows. The cast keeps the low byte: 40 * 7 = 280 becomes 24.
  for (std::size_t i = 40; i < junk.size(); ++i) junk[i] = static_cast<std::uint8_t>(i * 7);
  // Only the width is too large: 2100 is over the limit of 1024, while the height stays 5.
  const std::vector<std::uint8_t> giant = eng::EncodePng(eng::Image(2100, 5));
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* reason;
  } cases[] = {
      {"cut", {png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2)}, "cut short"},
      {"junk after the header", junk, "checksum does not match"},
      {"far wider than the stages", giant, "far more than the stages need (10 x 5; at most 1024 x 1024"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    resources.Write("TotalPicture.png", std::string(c.bytes.begin(), c.bytes.end()));
    // Each round starts a fresh manager, which has to read the picture just written over the last
    // one.
    GridloMgr& mgr = StartManager();
    EXPECT_NE(mgr.ContentError().find("TotalPicture.png: "), std::string::npos) << mgr.ContentError();
    EXPECT_NE(mgr.ContentError().find(c.reason), std::string::npos) << mgr.ContentError();
  }
  // With the same chapter and the whole sheet there is no error, which shows that the refusals
  // came from the picture's bytes alone.
  resources.Write("TotalPicture.png", std::string(png.begin(), png.end()));
  EXPECT_EQ(StartManager().ContentError(), "");
}

}  // namespace
}  // namespace Gridlo
