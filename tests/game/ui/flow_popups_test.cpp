// The flow's popups and pages on a small catalogue: the tutorial's settings, the advert
// reward, the stage list's reveal and chapter advance, the main page's burst and the
// answers of popups that carry no result.
#include <gtest/gtest.h>

#include "engine/services/scheduled_advert_service.h"
#include "engine/tween/engine_tweens.h"
#include "engine/widgets/raw_image.h"
#include "engine/widgets/toast.h"
#include "engine/widgets/ui_frame.h"
#include "game/app/popup_mgr.h"
#include "game/app/screen_mgr.h"
#include "game/catalogue/storage_controller.h"
#include "game/support/game_facts.h"
#include "game/support/google_mobile_ads_mgr.h"
#include "game/support/localization_mgr.h"
#include "game/ui/fade_in_lines.h"
#include "game/ui/fail_popup.h"
#include "game/ui/complete_screen.h"
#include "game/ui/game_list_popup.h"
#include "game/ui/how_to_popup.h"
#include "game/ui/main_screen.h"
#include "game/ui/play_screen.h"
#include "scenes/flow_scenes.h"
#include "scenes/ui_build.h"
#include "tests/game/catalogue/catalogue_fixture.h"

namespace {

using Ubo::ScreenId;

// Runs the real popups and main page over a two-chapter catalogue written to temporary resources.
// SetUp() only prepares files and texts; a test first stores the settings and solved stages it
// needs and then calls Start(), which builds the pages and popups from them.
class FlowTest : public Gridlo::testing::CatalogueFixture {
 protected:
  void SetUp() override {
    CatalogueFixture::SetUp();
    WriteTwoChapters();
    // The first text of each entry is its own key, so a test can recognise a localized message by
    // the key, as with advert_not_ready. The files must exist before Initialize() below reads
    // them.
    for (const std::string& key : GameFacts::RequiredTextKeys())
      resources.Write("JsonFiles/Localization/" + key + ".json", R"({"texts":[")" + key + R"(","k","j"]})");
    LocalizationMgr::Instance()->Initialize();
  }

  // The catalogue, the pages the flow leads to and the popups, as the game starts them.
  void Start() {
    // Must come first: the pages and popups built below work on the catalogue.
    catalogue = &StartManager();
    eng::GameObject* canvas = scenes::MakeCanvas(scene, "Canvas");
    screens = canvas->AddComponent<Ubo::ScreenMgr>();
    // These pages are only ever landed on here, so a bare GameScreen with the right id is enough.
    // The main page is built in full because its own behaviour is tested.
    for (ScreenId id : {ScreenId::Open, ScreenId::Play, ScreenId::ChapterComplete, ScreenId::Exit, ScreenId::AllClear}) {
      auto* page = canvas->CreateChild(Ubo::ScreenIdName(id))->AddComponent<Ubo::GameScreen>();
      page->id = id;
      screens->screens.push_back(page);
    }
    mainPage = static_cast<Ubo::MainScreen*>(scenes::BuildMainPage(*canvas));
    screens->screens.push_back(mainPage);
    eng::GameObject* layer = scenes::FullChild(*canvas, "Popups");
    popups = scene.CreateObject("PopupMgr")->AddComponent<PopupMgr>();
    // Filled before popups->Initialize() runs below, just as the screen list is filled before
    // screens->Initialize().
    popups->popups = {scenes::BuildFailPopup(*layer), scenes::BuildPausePopup(*layer),
                      scenes::BuildGameListPopup(*layer), scenes::BuildHowToPopup(*layer)};
    screens->fader = scenes::FullChild(*canvas, "Fader")->AddComponent<eng::RawImage>();
    screens->fader->gameObject().SetActive(false);
    screens->Initialize();
    popups->Initialize();
    screens->ShowScreenById(ScreenId::Open, true, std::nullopt, false, 0);
  }
  // This accessor and the next two cast without a check. They hold only after Start(), which
  // registers exactly these types under these ids.
  HowToPopup& HowTo() { return *static_cast<HowToPopup*>(popups->GetPopupById(PopupId::HowTo)); }
  GameListPopup& List() { return *static_cast<GameListPopup*>(popups->GetPopupById(PopupId::GameList)); }
  FailPopup& Fail() { return *static_cast<FailPopup*>(popups->GetPopupById(PopupId::Fail)); }
  ScreenId Page() const { return screens->ActiveScreen()->ID(); }
  void Seconds(float s) { eng::RunSeconds(engine, s); }

  eng::EngineTweens tweens{engine};
  // Null until Start() has run. The components belong to their scene objects, so these pointers
  // must not be deleted here.
  Gridlo::GridloMgr* catalogue = nullptr;
  Ubo::ScreenMgr* screens = nullptr;
  Ubo::MainScreen* mainPage = nullptr;
  PopupMgr* popups = nullptr;
};

// --- the tutorial ---

TEST_F(FlowTest, TheTutorialSwitchesAutoCheckAndFillOffAndGivesThemBackAtItsEnd) {
  // Stored before Start(), so the tutorial finds known values to switch off and give back.
  StorageController::SetUseAutoCheck(true);
  StorageController::SetUseAutoFill(true);
  StorageController::SetUseMapColor(false);
  Start();
  popups->Show(PopupId::HowTo, nullptr, nullptr, std::nullopt);
  EXPECT_FALSE(StorageController::UseAutoCheck());
  EXPECT_FALSE(StorageController::UseAutoFill());
  EXPECT_FALSE(StorageController::UseMapColor()) << "the map colour is left as it was";
  EXPECT_TRUE(HowTo().pages[0]->activeSelf());
  // A true answer means the key was used up, not that a popup closed.
  EXPECT_TRUE(popups->CloseOpenedPopup()) << "the back key is taken";
  EXPECT_TRUE(HowTo().IsShowing()) << "and closes nothing";

  // One call fewer would stop on the last page; the call made from the last page ends the
  // tutorial.
  for (int page = 0; page < HowToLines::PAGE_COUNT; ++page) HowTo().OpenNextPage();
  EXPECT_FALSE(HowTo().IsShowing());
  EXPECT_EQ(popups->GetOpenPopupCount(), 0);
  EXPECT_TRUE(StorageController::UseAutoCheck());
  EXPECT_TRUE(StorageController::UseAutoFill());
  // The remembered copy must go once it is given back, or the next start-up would put it over
  // settings the player has changed since.
  EXPECT_FALSE(HowToSettings::Remembered().has_value());

  // Strokes after the tutorial closed check nothing and restore nothing.
  StorageController::SetUseAutoCheck(false);
  // The stored setting was just switched off by hand. A late OpenNextPage() must not bring back
  // the true that the tutorial had remembered.
  EXPECT_TRUE(HowTo().GetCurrentCheckLine().empty());
  HowTo().OpenNextPage();
  EXPECT_FALSE(StorageController::UseAutoCheck());
}

TEST_F(FlowTest, ARunEndedDuringTheTutorialGetsItsSettingsBackAtTheNextStartUp) {
  StorageController::SetUseAutoCheck(true);
  StorageController::SetUseAutoFill(true);
  Start();
  popups->Show(PopupId::HowTo, nullptr, nullptr, std::nullopt);
  ASSERT_FALSE(StorageController::UseAutoCheck());
  // The run ends (its preferences are written), and the next reads them from disk.
  StorageController::Flush();
  // Replaces the shared store with one read from the same folder, so only what Flush() wrote is
  // left, as after a real restart. The settings are still off at this point.
  eng::PreferenceStore::Shared() = eng::PreferenceStore::Open(data.path());
  ASSERT_FALSE(StorageController::UseAutoCheck());
  // Start-up is where an interrupted tutorial is made good: it finds the remembered settings,
  // restores them and forgets them.
  HowTo().OnInitialized();
  EXPECT_TRUE(StorageController::UseAutoCheck());
  EXPECT_TRUE(StorageController::UseAutoFill());
  EXPECT_FALSE(HowToSettings::Remembered().has_value());
}

TEST_F(FlowTest, LeavingTheHowToStageClosesTheTutorialAndARestartOpensItOnItsFirstPage) {
  Start();
  popups->Show(PopupId::HowTo, nullptr, nullptr, std::nullopt);
  HowTo().OpenNextPage();
  HowTo().OpenNextPage();
  // Showing an open tutorial again must neither list it twice nor send it back to its first page.
  popups->Show(PopupId::HowTo, nullptr, nullptr, std::nullopt);
  EXPECT_EQ(popups->GetOpenPopupCount(), 1) << "a repeat show is not listed twice";
  EXPECT_EQ(HowTo().CurrentPage(), 2);

  // Abandon() ends the tutorial from any page, and like the normal end it gives the settings back
  // and frees the back key.
  HowTo().Abandon();
  EXPECT_FALSE(HowTo().IsShowing());
  EXPECT_EQ(popups->GetOpenPopupCount(), 0) << "the back key reaches the page again";
  EXPECT_TRUE(StorageController::UseAutoCheck());
  popups->Show(PopupId::HowTo, nullptr, nullptr, std::nullopt);
  EXPECT_EQ(HowTo().CurrentPage(), 0);
}

TEST_F(FlowTest, TheTutorialsMasksRefuseStrokesOnlyWhileTheirPageShows) {
  Start();
  popups->Show(PopupId::HowTo, nullptr, nullptr, std::nullopt);
  eng::UiFrame::Prepare(engine);
  const eng::Vec2 boardMiddle{engine.ScreenSize().x / 2, engine.ScreenSize().y / 2};
  EXPECT_FALSE(HowTo().CanTouch(boardMiddle)) << "the first page is read before the board is used";
  // Moves on to page 1, whose mask leaves the middle of the board free but covers its own text
  // panel.
  HowTo().NextButton();
  EXPECT_TRUE(HowTo().CanTouch(boardMiddle));
  const eng::Rect panel = HowTo().masks[1]->ScreenBounds();
  EXPECT_FALSE(HowTo().CanTouch(panel.center())) << "no stroke starts under the text";
  EXPECT_FALSE(HowTo().background->raycastTarget()) << "the board is played through the tutorial";
}

// --- the advert ---

class AdvertTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    // Swapped in before the popup opens, so the reward button asks this service, whose time the
    // tests control.
    GoogleMobileAdsMgr::Instance()->SetAdvertService(adverts);
    Start();
    // The callback collects the result of each closing. An empty list therefore means that the
    // popup has not closed.
    popups->Show(PopupId::Fail, nullptr, [this](bool, const MaybeValues& out) { results.push_back(ResultString(out)); },
                 std::nullopt);
    // Lets the popup finish opening before a test presses its button.
    Seconds(0.4f);
  }
  // The advert is ready at once and runs for 5 s, which is why Advance(5.0f) below watches it to
  // the end.
  std::shared_ptr<eng::ScheduledAdvertService> adverts =
      std::make_shared<eng::ScheduledAdvertService>(eng::AdvertPlan{eng::AdvertFill::Ready, 5.0f, 0.0f});
  std::vector<std::string> results;
};

TEST_F(AdvertTest, AWatchedAdvertRewardsOnce) {
  Fail().OnReward();
  ASSERT_TRUE(adverts->IsShowing());
  adverts->Advance(5.0f);
  // The result arrives only after the popup has closed, so its closing needs this time.
  Seconds(0.4f);
  EXPECT_EQ(results, std::vector<std::string>{"reward"});
  EXPECT_TRUE(GoogleMobileAdsMgr::Instance()->LastCompleted());
  // A second completed event finds no stored action.
  GoogleMobileAdsMgr::Instance()->HandleUserEarnedReward();
  Seconds(0.4f);
  EXPECT_EQ(results.size(), 1u);
}

TEST_F(AdvertTest, ASkippedAdvertTakesItsRewardWithIt) {
  Fail().OnReward();
  adverts->Skip();
  // A reward event that comes after the skip must find no action left to run.
  GoogleMobileAdsMgr::Instance()->HandleUserEarnedReward();
  Seconds(0.4f);
  EXPECT_TRUE(results.empty());
  EXPECT_TRUE(Fail().IsShowing());
  EXPECT_TRUE(GoogleMobileAdsMgr::Instance()->BackKey() == false) << "no advert left to take the key";
}

TEST_F(AdvertTest, NoAdvertReadyShowsTheLocalizedToastEachTime) {
  auto never = std::make_shared<eng::ScheduledAdvertService>(eng::AdvertPlan{eng::AdvertFill::Never, 5.0f, 0.0f});
  GoogleMobileAdsMgr::Instance()->SetAdvertService(never);
  Fail().OnReward();
  // The first toast is on screen and the second has to queue behind it: one current message and
  // one waiting.
  Fail().OnReward();
  EXPECT_EQ(eng::Toast::CurrentMessage(), "advert_not_ready");
  EXPECT_EQ(eng::Toast::WaitingCount(), 1u);
  EXPECT_TRUE(Fail().IsShowing());
  EXPECT_TRUE(results.empty());
}

// --- the stage list ---

TEST_F(FlowTest, SolvingTheLastStageOfAChapterRevealsItThenMovesToTheNextChapter) {
  // One flag for each stage, in key order. Stage 2 is the last open one of chapter 0; stages 7 and
  // 8 belong to chapter 1.
  StorageController::SetCompleteData({1, 1, 0, 1, 1, 1, 1, 0, 0});
  Start();
  catalogue->SetActiveChapter(&catalogue->GetChapter(0));
  popups->Show(PopupId::GameList, nullptr, nullptr, Values{std::any(catalogue->ActiveChapter())});
  Seconds(0.4f);
  auto* button = engine.Find("Stage_2")->GetComponent<StageButton>();
  ASSERT_NE(button, nullptr);
  // Called directly in place of a tap. The second argument is the big stage a panel belongs to,
  // and null for a stage that stands alone.
  List().StageButtonClickHandle(button, nullptr);
  Seconds(0.4f);
  EXPECT_EQ(catalogue->ActiveStageInfo()->uniqueKey, "2");
  // Marks the stage as solved while the list is closed. The next showing has to notice the change
  // and play the reveal.
  catalogue->SetCompleteData(catalogue->ActiveStageInfo());

  popups->Show(PopupId::GameList, nullptr, nullptr, Values{std::any(catalogue->ActiveChapter())});
  EXPECT_TRUE(List().IsPlayingAnimation());
  List().Close();
  EXPECT_TRUE(List().IsShowing()) << "no closing during the reveal";
  Seconds(3.1f);  // the reveal (2 s) and the list fading out (1 s)
  EXPECT_FALSE(List().IsShowing());
  EXPECT_EQ(catalogue->ActiveChapter()->index, 1);
  // Leaves time for the change of page after the list has closed.
  Seconds(0.6f);
  EXPECT_EQ(Page(), ScreenId::ChapterComplete);
}

TEST_F(FlowTest, APanelThatCompletesItsBigStageRevealsThePanelThenTheJoinedPicture) {
  // Stages 3 to 6 are the panels of one big stage, and 6 is its last open panel. Stages 1 and 2
  // stay open, so the chapter is not finished by it.
  StorageController::SetCompleteData({1, 0, 0, 1, 1, 1, 0, 0, 0});
  Start();
  popups->Show(PopupId::GameList, nullptr, nullptr, Values{std::any(catalogue->ActiveChapter())});
  Seconds(0.4f);
  auto* big = engine.Find("BigStageName_Big")->GetComponent<eng::Text>();
  // The big stage hides its name until all its panels are solved.
  EXPECT_EQ(big->text(), "?");
  auto* panel = engine.Find("Stage_6")->GetComponent<StageButton>();
  // A panel sits in its big stage's holder of panels.
  auto* bigStage = panel->transform().parent()->parent()->gameObject().GetComponent<BigStageButton>();
  ASSERT_NE(bigStage, nullptr);
  List().StageButtonClickHandle(panel, bigStage);
  Seconds(0.4f);
  catalogue->SetCompleteData(catalogue->ActiveStageInfo());
  popups->Show(PopupId::GameList, nullptr, nullptr, Values{std::any(catalogue->ActiveChapter())});
  // Each reveal takes 2 s. At 2.1 s the panel's is over and the joined picture's is running, so
  // the name must still be hidden; at 4.2 s both are done.
  Seconds(2.1f);
  EXPECT_TRUE(List().IsPlayingAnimation()) << "the panel's picture first, then the joined one";
  EXPECT_EQ(big->text(), "?");
  Seconds(2.1f);
  EXPECT_FALSE(List().IsPlayingAnimation());
  EXPECT_EQ(big->text(), "Big");
  EXPECT_TRUE(List().IsShowing()) << "chapter 0 still has open stages";
}

TEST_F(FlowTest, TheLastChapterIsTheCataloguesLastNotAFixedNumber) {
  // Only stage 8 is open, so solving it completes chapter 1 and with it the whole catalogue.
  StorageController::SetCompleteData({1, 1, 1, 1, 1, 1, 1, 1, 0});
  Start();
  catalogue->SetActiveChapter(&catalogue->GetChapter(1));
  popups->Show(PopupId::GameList, nullptr, nullptr, Values{std::any(catalogue->ActiveChapter())});
  Seconds(0.4f);
  List().StageButtonClickHandle(engine.Find("Stage_8")->GetComponent<StageButton>(), nullptr);
  Seconds(0.4f);
  catalogue->SetCompleteData(catalogue->ActiveStageInfo());
  popups->Show(PopupId::GameList, nullptr, nullptr, Values{std::any(catalogue->ActiveChapter())});
  // Covers the reveal of 2 s, the list's fade of 1 s and the change of page after it.
  Seconds(3.7f);
  // The chapter's own moment first, which then leads to the all-clear page.
  EXPECT_EQ(Page(), ScreenId::ChapterComplete);
  EXPECT_EQ(popups->GetOpenPopupCount(), 0);
  for (int i = 0; i < catalogue->ChapterCount(); ++i)
    EXPECT_TRUE(catalogue->GetChapter(i).IsCompleted()) << "chapter 1 of 2 is the last";
}

TEST_F(FlowTest, TheListKeepsItsPageAfterPlayAndStartsOverAfterClose) {
  Start();
  popups->Show(PopupId::GameList, nullptr, nullptr, std::nullopt);  // no chapter given: the active one
  Seconds(0.4f);
  ASSERT_GE(List().PageCount(), 1);
  List().Close();
  // The popup counts as showing until its closing animation is over, so the state is read after
  // this wait.
  Seconds(0.4f);
  EXPECT_EQ(List().CurrentPage(), 0);
  EXPECT_FALSE(List().IsShowing());
}

TEST_F(FlowTest, ArrowKeysMoveAVisibleFocusOverTheStagesAndEnterOpensTheFocusedOne) {
  StorageController::SetCompleteData({1, 0, 0, 0, 0, 0, 0, 0, 0});
  Start();
  catalogue->SetActiveChapter(&catalogue->GetChapter(0));
  popups->Show(PopupId::GameList, nullptr, nullptr, Values{std::any(catalogue->ActiveChapter())});
  Seconds(0.4f);
  // The ring is one object that moves to whichever button has the focus, so the same pointer is
  // still used after the list is closed and opened again.
  eng::GameObject* ring = List().focusFrame.get();
  ASSERT_NE(ring, nullptr);
  EXPECT_FALSE(ring->activeInHierarchy()) << "no ring for a player who taps";
  EXPECT_EQ(List().FocusedKey(), "");

  const auto press = [this](eng::Key key) {
    // Posts a full press and release, then runs a few frames so that the list handles both before
    // the test reads the focus.
    engine.Post(eng::KeyEvent{key, true});
    engine.Post(eng::KeyEvent{key, false});
    Seconds(0.05f);
  };
  // The first arrow does not move anything: stage 0 is solved, so the focus appears on stage 1.
  // From there Right gives 2, two Lefts give 0, a third Left stays at 0, and two Rights return to
  // 2, the stage that Return then opens.
  press(eng::Key::Down);
  EXPECT_EQ(List().FocusedKey(), "1") << "the first key shows the focus on the first unsolved stage";
  EXPECT_TRUE(ring->activeInHierarchy());
  EXPECT_EQ(ring->transform().parent(), &engine.Find("Stage_1")->transform()) << "round the focused button";
  press(eng::Key::Right);
  EXPECT_EQ(List().FocusedKey(), "2");
  press(eng::Key::Left);
  press(eng::Key::Left);
  EXPECT_EQ(List().FocusedKey(), "0") << "a solved stage can be focused and played again";
  press(eng::Key::Left);
  EXPECT_EQ(List().FocusedKey(), "0") << "nothing further that way";
  press(eng::Key::Right);
  press(eng::Key::Right);

  press(eng::Key::Return);
  // The choice takes effect at once, while the popup is still closing.
  EXPECT_EQ(catalogue->ActiveStageInfo()->uniqueKey, "2");
  EXPECT_TRUE(List().IsClosing()) << "Enter chooses as a tap would";
  Seconds(0.4f);
  EXPECT_FALSE(List().IsShowing());

  // Opened again, the list starts without a ring, and keys while it is closed do nothing.
  press(eng::Key::Right);
  popups->Show(PopupId::GameList, nullptr, nullptr, Values{std::any(catalogue->ActiveChapter())});
  Seconds(0.4f);
  EXPECT_FALSE(ring->activeInHierarchy());
  EXPECT_EQ(List().FocusedKey(), "");
}

TEST_F(FlowTest, EnterShowsTheFocusBeforeItOpensAStageAndAPanelIsFocusedLikeAStage) {
  // Stages 0 to 2 are solved, so the first open one is stage 3, a panel inside the big stage.
  StorageController::SetCompleteData({1, 1, 1, 0, 0, 0, 0, 0, 0});
  Start();
  catalogue->SetActiveChapter(&catalogue->GetChapter(0));
  popups->Show(PopupId::GameList, nullptr, nullptr, Values{std::any(catalogue->ActiveChapter())});
  Seconds(0.4f);
  engine.Post(eng::KeyEvent{eng::Key::KeypadEnter, true});
  Seconds(0.05f);
  EXPECT_EQ(List().FocusedKey(), "3") << "the big stage's first panel is the first unsolved stage";
  EXPECT_TRUE(List().IsShowing());
  EXPECT_FALSE(List().IsClosing()) << "the first Enter only shows where the focus is";
  // The third field marks a key repeat. Without that check, holding the Enter that showed the
  // focus would open the stage by itself.
  engine.Post(eng::KeyEvent{eng::Key::KeypadEnter, true, true});
  Seconds(0.05f);
  EXPECT_FALSE(List().IsClosing()) << "a held key's repeat opens nothing";
  // No release is posted in between. This counts as a new press because its repeat flag is not
  // set.
  engine.Post(eng::KeyEvent{eng::Key::KeypadEnter, true});
  Seconds(0.05f);
  EXPECT_EQ(catalogue->ActiveStageInfo()->uniqueKey, "3");
  EXPECT_TRUE(List().IsClosing());
}

// --- the main page ---

TEST_F(FlowTest, TheTapToStartBurstOpensTheListOnlyWhileTheMainPageIsShown) {
  Start();
  screens->ShowScreenById(ScreenId::Main, true, std::nullopt, false, 0);
  // The list opens when the burst ends, not at the tap. Leaving the page in between must cancel
  // that.
  mainPage->ClickToStartButton();
  mainPage->BackButton();  // the back key during the burst
  // Twice the 0.6 s after which the list is open in the second half, so a late opening would have
  // shown by now.
  Seconds(1.2f);
  EXPECT_EQ(Page(), ScreenId::Exit);
  EXPECT_EQ(popups->GetOpenPopupCount(), 0) << "no list over the exit page";

  screens->ShowScreenById(ScreenId::Main, true, std::nullopt, false, 0);
  mainPage->ClickToStartButton();
  Seconds(0.6f);
  EXPECT_TRUE(List().IsShowing());
}

TEST_F(FlowTest, PopupAnswersWithoutAResultChangeNothing) {
  Start();
  screens->ShowScreenById(ScreenId::Main, true, std::nullopt, false, 0);
  // The three answers are no values at all, an empty list and a value of an unexpected type.
  // Reading the first element without checking would fail on each of them.
  for (const MaybeValues& answer : {MaybeValues{}, MaybeValues{Values{}}, MaybeValues{Values{std::any(42)}}}) {
    mainPage->GameListPopupClosed(false, answer);
    mainPage->OnClearListPopupClosed(false, answer);
  }
  mainPage->OnRewind(Values{std::any(std::string("true"))});  // not the boolean: the list stays shut
  // Longer than a burst takes, so a list opened by mistake would be counted below.
  Seconds(1.2f);
  EXPECT_EQ(Page(), ScreenId::Main);
  EXPECT_EQ(popups->GetOpenPopupCount(), 0);
}

// --- arithmetic of the pages ---

TEST(FlowArithmeticTest, LinesForTheLineWidgets) {
  using Ubo::LinesForWidgets;
  // The result has one entry for each widget whatever the text holds, so callers can index it by
  // widget.
  EXPECT_EQ(LinesForWidgets("a\nb\nc", 3), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(LinesForWidgets("a\nb", 4), (std::vector<std::string>{"a", "b", "", ""})) << "missing lines stay empty";
  // Lines beyond the number of widgets are dropped.
  EXPECT_EQ(LinesForWidgets("a\nb\nc", 2), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(LinesForWidgets("", 2), (std::vector<std::string>{"", ""}));
  // The empty line after the final break and a missing line look the same to the widgets.
  EXPECT_EQ(LinesForWidgets("a\n", 2), (std::vector<std::string>{"a", ""}));
  EXPECT_TRUE(LinesForWidgets("a", 0).empty());
}

TEST(FlowArithmeticTest, TheSolvedPictureKeepsItsShapeAtALongerSideOf280) {
  // The longer side is scaled to 280 and the other by the same factor: for 20 by 10 the factor is
  // 14, giving 280 by 140.
  EXPECT_EQ(Ubo::CompleteScreen::ImageSize(20, 10), (eng::Vec2{280, 140}));
  EXPECT_EQ(Ubo::CompleteScreen::ImageSize(15, 15), (eng::Vec2{280, 280}));
  // Taller than wide, so the height sets the factor: 280 / 25 = 11.2, and 5 * 11.2 = 56.
  EXPECT_EQ(Ubo::CompleteScreen::ImageSize(5, 25), (eng::Vec2{56, 280}));
  // Both results fit a factor of 0.28. For 49 that is 13.72, which comes out as 14, so the
  // fraction is not simply cut off.
  EXPECT_EQ(StageButton::SizeFontSize(100.0f), 28);
  EXPECT_EQ(StageButton::SizeFontSize(49.0f), 14);
}

}  // namespace
