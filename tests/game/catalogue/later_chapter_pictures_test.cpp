// A later chapter's pictures in the browser come after the start: none until they arrive,
// then the pages that waited for them are called back.
#include <gtest/gtest.h>

#include <map>

#include "engine/gfx/image.h"
#include "engine/gfx/texture.h"
#include "engine/platform/later_files.h"
#include "game/catalogue/storage_controller.h"
#include "tests/game/catalogue/catalogue_fixture.h"

namespace Gridlo::testing {
namespace {

// Downloads that finish when the test says so.
class TestFetcher : public eng::LaterFetcher {
 public:
  // The map is held by reference, so a test can still change the state of a pack after the fetcher
  // itself has been handed over to LaterFiles.
  explicit TestFetcher(std::map<std::string, eng::LaterState>& states) : states_(states) {}
  void Start(const std::string& pack, eng::LaterNeed need) override {
    states_[pack] = eng::LaterState::Coming;
    needs_.push_back(need);
  }
  // Indexing adds a value-initialised entry for a pack that was never started, so asking about one
  // does not throw.
  eng::LaterState Poll(const std::string& pack) override { return states_[pack]; }
  // The fetcher is given away as a unique_ptr, so its record of requests is static to stay
  // readable. It also outlives a single test, which is why SetUp empties it.
  static inline std::vector<eng::LaterNeed> needs_;

 private:
  std::map<std::string, eng::LaterState>& states_;
};

class LaterChapterPicturesTest : public CatalogueFixture {
 protected:
  void SetUp() override {
    CatalogueFixture::SetUp();
    WriteTwoChapters();
    WritePicture("SmallBGImages/0.png");
    resources.Write("Later.json", R"({"packs": {"later-pictures-1.data": [
        ["SmallBGImages/1.png", 0, 1], ["ClearedBGImages/1.png", 1, 1]]}})");
    TestFetcher::needs_.clear();
    // The list of later packs must be loaded before a test calls StartManager, because starting
    // can already ask for a chapter ahead of time.
    ASSERT_TRUE(eng::LaterFiles::Shared()
                    .Load(eng::Resources::Shared(), std::make_unique<TestFetcher>(states_))
                    .ok());
  }
  void TearDown() override {
    // The shared LaterFiles outlives the fixture, while its fetcher refers to states_ in the
    // fixture, so it is cleared before that map goes away.
    eng::LaterFiles::Shared().Clear();
    CatalogueFixture::TearDown();
  }
  void WritePicture(const std::string& path) {
    const std::vector<std::uint8_t> png = eng::EncodePng(eng::Image(4, 3, {10, 20, 30, 255}));
    resources.Write(path, std::string(png.begin(), png.end()));
  }
  // The pictures are written before the state turns to Here, so whoever reacts to the state finds
  // them in place. Nothing is called back until the next Update.
  void ArriveChapterOne() {
    WritePicture("SmallBGImages/1.png");
    WritePicture("ClearedBGImages/1.png");
    states_["later-pictures-1.data"] = eng::LaterState::Here;
  }

  std::map<std::string, eng::LaterState> states_;
};

TEST_F(LaterChapterPicturesTest, AShippedChapterNeedsNoWaiting) {
  GridloMgr& mgr = StartManager();
  bool called = false;
  // False means there is nothing to wait for: the callback is not kept, and the caller can go on
  // and use the textures at once.
  EXPECT_FALSE(mgr.WhenChapterPicturesHere(0, scene.CreateObject("Page")->Lifetime(), [&] { called = true; }));
  EXPECT_FALSE(called);
  ASSERT_NE(mgr.GetSmallBGTexture(0), nullptr);
  EXPECT_TRUE(TestFetcher::needs_.empty());
}

TEST_F(LaterChapterPicturesTest, AReturningPlayersLaterChapterIsFetchedAheadAtStart) {
  StorageController::SetActiveChapterIndex(1);
  StartManager();
  // Comparing the whole list also proves that start-up asked once, and not with the urgent need.
  EXPECT_EQ(TestFetcher::needs_, (std::vector<eng::LaterNeed>{eng::LaterNeed::Ahead}));
}

TEST_F(LaterChapterPicturesTest, ALaterChapterIsFetchedAheadWhenChosenAndShownWhenItArrives) {
  GridloMgr& mgr = StartManager();
  mgr.SetActiveChapter(&mgr.GetChapter(1));
  EXPECT_EQ(TestFetcher::needs_, (std::vector<eng::LaterNeed>{eng::LaterNeed::Ahead}));

  EXPECT_EQ(mgr.GetSmallBGTexture(1), nullptr);
  // Asking for the texture raises the need: the list was Ahead alone and now ends with Now,
  // although the pack is already Coming.
  EXPECT_EQ(TestFetcher::needs_.back(), eng::LaterNeed::Now) << "a page that shows it now waits for it";
  EXPECT_TRUE(log.Messages(eng::LogLevel::Warning).empty()) << "a picture on its way is not reported missing";

  eng::GameObject* page = scene.CreateObject("Page");
  std::shared_ptr<eng::Texture> shown;
  ASSERT_TRUE(mgr.WhenChapterPicturesHere(1, page->Lifetime(), [&] { shown = mgr.GetClearedBGTexture(1); }));
  // The pack is still Coming here, so this Update must leave the waiting page alone.
  eng::LaterFiles::Shared().Update();
  EXPECT_EQ(shown, nullptr);

  ArriveChapterOne();
  eng::LaterFiles::Shared().Update();
  ASSERT_NE(shown, nullptr);
  // WritePicture makes images of 4 x 3 pixels, so a width of 4 shows that the arrived file was
  // decoded.
  EXPECT_EQ(shown->Width(), 4);
  EXPECT_FALSE(mgr.WhenChapterPicturesHere(1, page->Lifetime(), [] {}));
}

TEST_F(LaterChapterPicturesTest, APageGoneBeforeThePicturesArriveIsNotCalled) {
  GridloMgr& mgr = StartManager();
  bool called = false;
  {
    eng::GameObject* page = scene.CreateObject("Page");
    // The true result proves that the callback was registered, so its later silence comes from the
    // end of the page's lifetime.
    ASSERT_TRUE(mgr.WhenChapterPicturesHere(1, page->Lifetime(), [&] { called = true; }));
    engine.DestroyImmediate(page);
  }
  ArriveChapterOne();
  eng::LaterFiles::Shared().Update();
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace Gridlo::testing
