/*
 * Starts the game manager on a small scene of probe pages and popups, and checks the order of the
 * start-up, the way of the back key and the stop on unusable content. SetUp writes the chapters
 * and texts; Start then registers and loads a scene whose single build step makes the objects and
 * fills in the manager's references. Stored settings and broken files therefore have to be in
 * place before Start. Afterwards the tests reach the managers and pages through the game pointer,
 * which is null until then.
 */
#include "game/start/game_mgr.h"

#include <gtest/gtest.h>

#include "engine/audio/engine_audio.h"
#include "engine/tween/engine_tweens.h"
#include "engine/widgets/graphic.h"
#include "game/app/popup_mgr.h"
#include "game/app/screen_mgr.h"
#include "game/catalogue/storage_controller.h"
#include "game/input/setting_controller.h"
#include "game/sound/sound_mgr.h"
#include "game/support/localization_mgr.h"
#include "tests/game/catalogue/catalogue_fixture.h"

namespace {

using Ubo::ScreenId;

// A page that counts the back keys it receives and reads a text while it initializes.
class ProbePage : public Ubo::GameScreen {
 public:
  // If the texts were not loaded yet, value_or would leave introText empty, so the stored text
  // proves the order of the start-up.
  void OnInitialized() override { introText = LocalizationMgr::Instance()->GetLocalizedData("intro").value_or(""); }
  void EscapeButton() override { ++escapes; }
  int escapes = 0;
  std::string introText;
};

// Stands in for a popup that ignores the back key: Close does nothing, so it stays among the open
// ones.
class StubbornPopup : public Popup {
 public:
  void InitializeAnimation() override {}
  void Close() override {}
};

class GameMgrTest : public Gridlo::testing::CatalogueFixture {
 protected:
  void SetUp() override {
    CatalogueFixture::SetUp();
    WriteTwoChapters();
    // The texts stand in the order English, Korean, Japanese, and the start-up test expects the
    // first.
    resources.Write("JsonFiles/Localization/intro.json", R"({"texts":["Hello","안녕","こんにちは"]})");
  }

  // Builds a small main scene and activates it, which runs the start-up.
  void Start() {
    // The references are set inside the build step, so they are complete by the time the scene is
    // activated and the manager starts.
    engine.RegisterScene("Main", [this] {
      return eng::SceneSteps{[this](eng::Scene& s) {
        eng::GameObject* root = s.CreateObject("GameMgr");
        game = root->AddComponent<GameMgr>();
        game->gridloMgr = root->CreateChild("GridloMgr")->AddComponent<Gridlo::GridloMgr>();
        game->popupMgr = root->CreateChild("PopupMgr")->AddComponent<PopupMgr>();
        game->soundMgr = root->CreateChild("SoundMgr")->AddComponent<SoundMgr>();
        game->settingController = root->CreateChild("Settings")->AddComponent<SettingController>();
        game->settingController->setButton = root->CreateChild("SettingButton");
        game->backGround = root->CreateChild("BackGround");
        eng::GameObject* canvas = s.CreateObject("Canvas");
        game->screenMgr = canvas->AddComponent<Ubo::ScreenMgr>();
        // Page() finds the pages by their position in this list, so the order Open, Main, Play has
        // to match the indices 0, 1, 2 there.
        for (ScreenId id : {ScreenId::Open, ScreenId::Main, ScreenId::Play}) {
          auto* page = canvas->CreateChild(Ubo::ScreenIdName(id))->AddComponent<ProbePage>();
          page->id = id;
          game->screenMgr->screens.push_back(page);
        }
        game->screenMgr->fader = canvas->CreateChild("Fader")->AddComponent<eng::Graphic>();
        for (PopupId id : {PopupId::Pause, PopupId::HowTo}) {
          eng::GameObject* o = canvas->CreateChild(PopupIdName(id));
          // HowTo gets the popup that won't close, while Pause keeps the ordinary behaviour.
          Popup* p = id == PopupId::HowTo ? o->AddComponent<StubbornPopup>() : o->AddComponent<Popup>();
          p->id = id;
          p->background = o->CreateChild("bg")->AddComponent<eng::Graphic>();
          p->uiContainer = &o->CreateChild("window")->transform();
          game->popupMgr->popups.push_back(p);
        }
      }};
    });
    engine.LoadScene("Main");
  }
  ProbePage& Page(ScreenId id) {
    // The cast holds because Start puts nothing but ProbePage objects into the list; at() throws
    // if Start has not filled it.
    return *static_cast<ProbePage*>(game->screenMgr->screens.at(static_cast<std::size_t>(id == ScreenId::Open ? 0 : id == ScreenId::Main ? 1 : 2)));
  }
  void BackKey() {
    // Posting only queues the key. The frame that follows delivers it, so the result can be
    // checked as soon as BackKey returns.
    engine.Post(eng::KeyEvent{eng::Key::Back, true});
    engine.Frame(eng::kFixedStep);
  }

  // Both attach to the engine of the base fixture, which is built before these members and
  // destroyed after them.
  eng::EngineTweens tweens{engine};
  eng::EngineAudio audio{engine, {eng::AudioBackend::Simulated, {}}};
  GameMgr* game = nullptr;
};

TEST_F(GameMgrTest, StartUpRunsInOrderAndShowsTheOpeningPageAtOnce) {
  // Stored before Start because the start-up passes the setting on to the sound manager.
  StorageController::SetUseSound(false);
  Start();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(Page(ScreenId::Open).introText, "Hello") << "texts are loaded before the pages";
  EXPECT_EQ(game->gridloMgr->ChapterCount(), 2) << "the catalogue is loaded before the pages";
  EXPECT_FALSE(game->soundMgr->UseEfxSound()) << "the stored sound setting reached the sound manager";
  // No frame has run since Start, so the opening page must be active by the end of the load
  // itself, without a fade.
  EXPECT_EQ(game->screenMgr->ActiveScreen(), &Page(ScreenId::Open));
  EXPECT_TRUE(Page(ScreenId::Open).gameObject().activeSelf());
  EXPECT_FALSE(game->screenMgr->IsFading());
  EXPECT_FALSE(game->settingController->setButton->activeSelf()) << "hidden on the opening page";
  EXPECT_TRUE(game->backGround->activeSelf());

  // The button and the background are checked without a frame in between, so they have to change
  // within this call even when it asks for a transition. Main hides the background; Open and Play
  // show it.
  game->screenMgr->ShowScreenById(ScreenId::Main, true, std::nullopt, false, 0.5f);
  EXPECT_TRUE(game->settingController->setButton->activeSelf());
  EXPECT_FALSE(game->backGround->activeSelf());
  game->screenMgr->ShowScreenById(ScreenId::Play, true, std::nullopt, false, 0.5f);
  EXPECT_TRUE(game->settingController->setButton->activeSelf());
  EXPECT_TRUE(game->backGround->activeSelf());
}

TEST_F(GameMgrTest, BackKeyGoesToTheSettingsThenTheLatestPopupThenThePage) {
  Start();
  game->screenMgr->ShowScreenById(ScreenId::Play, true, std::nullopt, false, 0.5f);
  game->popupMgr->Show(PopupId::Pause, nullptr, nullptr, std::nullopt);
  // All three receivers are now ready at once: the settings panel, a popup and the page. Each key
  // may be used by one of them, so it takes three keys to reach the page.
  game->settingController->IsShowing = true;

  BackKey();
  EXPECT_FALSE(game->settingController->IsShowing);
  EXPECT_EQ(game->popupMgr->GetOpenPopupCount(), 1) << "only the settings panel closed";
  BackKey();
  EXPECT_EQ(game->popupMgr->GetOpenPopupCount(), 0);
  EXPECT_EQ(Page(ScreenId::Play).escapes, 0);
  BackKey();
  EXPECT_EQ(Page(ScreenId::Play).escapes, 1);

  // An open popup uses up the key even if it refuses to close. Otherwise the page behind the
  // tutorial would react to it.
  game->popupMgr->Show(PopupId::HowTo, nullptr, nullptr, std::nullopt);
  BackKey();
  EXPECT_EQ(game->popupMgr->GetOpenPopupCount(), 1) << "the tutorial does not close";
  EXPECT_EQ(Page(ScreenId::Play).escapes, 1) << "and the page does not get the key";
  engine.Frame(eng::kFixedStep);
  EXPECT_EQ(Page(ScreenId::Play).escapes, 1) << "no key, nothing happens";
}

TEST_F(GameMgrTest, UnusableChapterFilesStopTheStartUp) {
  // Replaces the valid first chapter that SetUp wrote with text that does not parse.
  WriteChapter(1, "{ not json");
  Start();
  // The failure shows as a request to quit with its own exit code. The objects still exist, so the
  // test can ask the screen manager and find no active page.
  EXPECT_TRUE(engine.quitRequested());
  EXPECT_EQ(engine.exitCode(), GameMgr::kContentErrorExitCode);
  EXPECT_EQ(game->screenMgr->ActiveScreen(), nullptr) << "no page was shown";
}

}  // namespace
