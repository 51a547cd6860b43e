/*
 * Drives the clear-list popup through a real popup manager, with temporary folders for the game's
 * resources and for the player's pictures. SetUp builds everything but leaves the popup closed, so
 * a test can change chapter data first and then call Open. Cards are reached with Item and the
 * chapter page with Page. A successful save takes two steps: the gallery writes the file, which
 * WaitUntilIdle waits for, and the page hears of it only when Pump is called.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/gfx/image.h"
#include "engine/services/photo_gallery.h"
#include "engine/tween/engine_tweens.h"
#include "engine/widgets/button.h"
#include "engine/widgets/paged_scroller.h"
#include "engine/widgets/raw_image.h"
#include "engine/widgets/toast.h"
#include "game/app/popup_mgr.h"
#include "game/catalogue/storage_controller.h"
#include "game/ui/gallery/clear_list_popup.h"
#include "game/ui/page_icon_group.h"
#include "scenes/clear_list_popup_scene.h"
#include "scenes/ui_build.h"
#include "tests/game/catalogue/catalogue_fixture.h"

namespace {

namespace fs = std::filesystem;

// A picture of one flat colour, so that any single pixel tells which file a texture was read from.
std::string Png(eng::Rgba8 color) {
  const auto bytes = eng::EncodePng(eng::Image(4, 4, color));
  return {bytes.begin(), bytes.end()};
}

// Two chapters with their pictures (texts are not loaded: the game's English words show); chapter 0 completed, so chapter 1 is the one to play.
class GalleryTest : public Gridlo::testing::CatalogueFixture {
 protected:
  void SetUp() override {
    CatalogueFixture::SetUp();
    WriteTwoChapters();
    for (int i = 0; i < 2; ++i) {
      // Red 10 marks the cover, 20 the collage and 30 the full-size picture; the tests tell the
      // three folders apart by these values.
      resources.Write("SmallBGImages/" + std::to_string(i) + ".png", Png({10, 10, 10, 255}));
      resources.Write("ClearedBGImages/" + std::to_string(i) + ".png", Png({20, 20, 20, 255}));
      resources.Write("DownloadBGImages/" + std::to_string(i) + ".png", Png({30, 30, 30, 255}));
    }
    StorageController::SetCompleteData({1, 1, 1, 1, 1, 1, 1, 0, 0});
    mgr = &StartManager();
    // Chapter 1 is active from the start, so the move test's switch to chapter 0 is a real change.
    mgr->SetActiveChapter(&mgr->GetChapter(1));
    scenes::SetPhotoGallery(photos);
    eng::GameObject* canvas = scenes::MakeCanvas(scene, "Canvas");
    // Eleven cards for two chapters, so the cards from index 2 on have no chapter to show. The
    // cast is unchecked: the builder has to return a ClearListPopup.
    popup = static_cast<ClearListPopup*>(scenes::BuildClearListPopup(*canvas, 11));
    popups = scene.CreateObject("PopupMgr")->AddComponent<PopupMgr>();
    popups->popups = {popup};
    popups->Initialize();
  }
  void Open() {
    // The callback keeps the popup's answer as text in result, where a test can read it after the
    // popup has closed.
    popups->Show(PopupId::ClearList, nullptr, [this](bool, const MaybeValues& out) { result = ResultString(out); },
                 std::nullopt);
    eng::RunSeconds(engine, 0.5f);
  }
  // at() throws for an index past the cards, and a negative i becomes a huge one that throws too.
  ClearListItem* Item(int i) { return popup->clearListItems.at(static_cast<std::size_t>(i)); }
  ClearListPopupSecondPage& Page() { return *popup->clearListPopupSecondPage; }
  // Does not pump, so a test that waits for the success message calls Pump itself; the failures
  // tested below show without it.
  void Save() {
    Page().DownButton();
    photos->WaitUntilIdle();
  }
  fs::path Album() const { return pictures.path() / "Vantorel"; }

  eng::EngineTweens tweens{engine};
  eng::testing::TempFolder pictures;
  // Has to stay declared after pictures: members are initialised in declaration order, and this
  // one asks for the folder's path.
  std::shared_ptr<eng::PhotoGallery> photos = std::make_shared<eng::PhotoGallery>(pictures.path());
  Gridlo::GridloMgr* mgr = nullptr;
  PopupMgr* popups = nullptr;
  ClearListPopup* popup = nullptr;
  std::string result;
};

TEST_F(GalleryTest, UnlocksChaptersUpToTheOneBeingPlayedAndShowsCollagesOnlyForCompletedOnes) {
  Open();
  EXPECT_TRUE(Item(0)->IsCompleted());
  // IsCompleted is true here although chapter 1 is unfinished; the picture, cover or collage, is
  // what separates unlocked from completed.
  EXPECT_TRUE(Item(1)->IsCompleted()) << "the chapter being played is unlocked";
  EXPECT_EQ(Item(0)->bgImage->texture()->GetPixel(0, 0).r, eng::ToColor({20, 20, 20, 255}).r) << "the collage";
  EXPECT_EQ(Item(1)->bgImage->texture()->GetPixel(0, 0).r, eng::ToColor({10, 10, 10, 255}).r) << "the cover";
  EXPECT_FALSE(Item(2)->gameObject().activeSelf()) << "no chapter 2 in this catalogue";
  // The dots follow the list's pages (3 pages for 11 cards of 4 a page).
  EXPECT_EQ(popup->pageIconGroup->PageCount(), popup->pageScroller->pageCount());
  EXPECT_EQ(popup->pageIconGroup->PageCount(), 3);
}

TEST_F(GalleryTest, ALockedItemIgnoresTouchesAndTheChapterBeingPlayedCannotBeSaved) {
  mgr->GetChapter(0).normalStages[0].completed = false;  // nothing completed: only chapter 0 is open
  Open();
  EXPECT_TRUE(Item(0)->IsCompleted());
  // Chapter 1 is still the manager's active chapter, so this lock comes from chapter 0 being
  // unfinished.
  EXPECT_FALSE(Item(1)->IsCompleted());
  EXPECT_FALSE(Item(1)->bgImage->raycastTarget());
  // Called directly, past the switched-off raycast, to test that the handler itself refuses a
  // locked card.
  Item(1)->OnButtonClick();
  EXPECT_FALSE(popup->ShowsChapter());
  Item(0)->OnButtonClick();
  ASSERT_TRUE(popup->ShowsChapter());
  EXPECT_FALSE(Page().SaveEnabled());
  EXPECT_FALSE(Page().downButton->interactable());
  Save();
  EXPECT_FALSE(fs::exists(Album()));
}

TEST_F(GalleryTest, SavingTwiceWritesTwoFilesAndSaysSoOnlyAfterEachIsWritten) {
  Open();
  Item(0)->OnButtonClick();
  ASSERT_TRUE(Page().SaveEnabled());
  Page().DownButton();
  EXPECT_TRUE(Page().DownloadProcessing());
  Page().DownButton();  // ignored while the first save runs
  photos->WaitUntilIdle();
  EXPECT_NE(eng::Toast::CurrentMessage(), "Download success") << "nothing said before the answer";
  photos->Pump();
  EXPECT_FALSE(Page().DownloadProcessing());
  EXPECT_EQ(eng::Toast::CurrentMessage(), "Download success");
  // Only possible after the Pump above: until the answer arrives the page counts as processing and
  // ignores the button.
  Save();
  photos->Pump();
  EXPECT_TRUE(fs::exists(Album() / "A.png"));
  EXPECT_TRUE(fs::exists(Album() / "A (2).png"));
  // Three presses, two files: the one made during the first save added nothing.
  EXPECT_EQ(std::distance(fs::directory_iterator(Album()), fs::directory_iterator()), 2);
}

TEST_F(GalleryTest, AFailedSaveSaysWhyAndTheButtonWorksAgain) {
  Open();
  Item(0)->OnButtonClick();
  // No storage: the album cannot be made under a file.
  photos->SetPicturesRoot(pictures.path() / "file");
  // An ordinary file now stands where the root folder would be, so making the album fails whatever
  // rights the test runs with.
  pictures.Write("file", "x");
  Save();
  EXPECT_FALSE(Page().DownloadProcessing());
  EXPECT_EQ(eng::Toast::CurrentMessage(), "Please set the Enable Storage Permissions in Settings.");
  // The picture resource is missing: warned, toasted with the reason, button free again.
  photos->SetPicturesRoot(pictures.path() / "ok");
  // The chapter page was opened while this file existed, so the failure shows that a save reads
  // the resource again.
  fs::remove(resources.path() / "DownloadBGImages" / "0.png");
  // Cleared so that the warning found below can only come from the second save.
  log.Clear();
  Save();
  EXPECT_FALSE(Page().DownloadProcessing());
  EXPECT_FALSE(log.Messages(eng::LogLevel::Warning).empty());
  EXPECT_EQ(eng::Toast::WaitingCount(), 1u) << "the reason waits behind the permission toast";
  EXPECT_FALSE(fs::exists(pictures.path() / "ok"));
  // Long enough for the permission toast to end and the waiting one to take its place.
  eng::RunSeconds(engine, 2.2f);
  EXPECT_EQ(eng::Toast::CurrentMessage(),
            "The picture could not be saved: the picture is missing from the game's files")
      << "in the player's words, without the file's path";
}

TEST_F(GalleryTest, MovingMakesTheChapterActiveStoresItAndClosesWithMove) {
  Open();
  Item(0)->OnButtonClick();
  Page().MoveButton();
  eng::RunSeconds(engine, 0.5f);
  EXPECT_EQ(mgr->ActiveChapter(), &mgr->GetChapter(0));
  EXPECT_EQ(StorageController::ActiveChapterIndex(), 0);
  EXPECT_EQ(result, "move");
  EXPECT_EQ(popups->GetOpenPopupCount(), 0);
  // Reopened, the list is shown again, not the chapter page.
  Open();
  EXPECT_FALSE(popup->ShowsChapter());
}

TEST_F(GalleryTest, PicturesAreReadWhenTheGalleryOpensAndLetGoWhenItCloses) {
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Item(i)->bgImage->texture(), Item(i)->notCompletedTexture) << "nothing read yet";
  Open();
  Item(0)->OnButtonClick();
  ASSERT_TRUE(popup->ShowsChapter());
  // Weak pointers watch the textures without keeping them alive, so expired() means that the last
  // owner has let go.
  const std::weak_ptr<eng::Texture> collage = Item(0)->bgImage->texture();
  const std::weak_ptr<eng::Texture> cover = Item(1)->bgImage->texture();
  const std::weak_ptr<eng::Texture> large = Page().bgImage->texture();
  ASSERT_FALSE(collage.expired());
  ASSERT_FALSE(cover.expired());
  ASSERT_FALSE(large.expired());
  EXPECT_EQ(large.lock()->GetPixel(0, 0).r, eng::ToColor({30, 30, 30, 255}).r) << "the full-size picture";
  // Back to the list: the full-size picture goes, the cards keep theirs.
  popup->OnBackButtonClicked();
  EXPECT_TRUE(large.expired());
  EXPECT_EQ(Item(0)->bgImage->texture(), collage.lock());
  EXPECT_EQ(Item(1)->bgImage->texture(), cover.lock());
  // No frames run between this call and the checks, so the cards must drop their textures within
  // Hide itself.
  popups->Hide(PopupId::ClearList, true, std::nullopt);
  EXPECT_TRUE(collage.expired());
  EXPECT_TRUE(cover.expired());
  // Opened again, the cards read their pictures afresh.
  Open();
  EXPECT_EQ(Item(0)->bgImage->texture()->GetPixel(0, 0).r, eng::ToColor({20, 20, 20, 255}).r);
  EXPECT_EQ(Item(1)->bgImage->texture()->GetPixel(0, 0).r, eng::ToColor({10, 10, 10, 255}).r);
}

}  // namespace
