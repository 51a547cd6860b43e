/*
 * Builds the main scene as a list of steps that run one after another and pass pointers on through
 * a shared MainSceneParts. The managers come first, then the canvas with its pages, and then the
 * popups, settings, sound and fader, which need both. GameMgr ends up holding references to the
 * managers and to the main interface objects. The order of the steps also sets the order of the
 * canvas children, and so what covers what.
 */
#include "scenes/main_scene_builder.h"

#include <memory>

#include "engine/audio/audio_player.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_widget.h"
#include "engine/widgets/raw_image.h"
#include "engine/widgets/toast.h"
#include "game/app/canvas_fit_follower.h"
#include "game/start/game_mgr.h"
#include "game/app/popup_mgr.h"
#include "game/app/screen_mgr.h"
#include "game/catalogue/gpgs_mgr.h"
#include "game/catalogue/gridlo_mgr.h"
#include "game/input/setting_controller.h"
#include "game/ui/main_bgm_controller.h"
#include "game/sound/sound_mgr.h"
#include "game/sound/sound_play_list.h"
#include "game/support/game_facts.h"
#include "game/support/localization_mgr.h"
#include "scenes/clear_list_popup_scene.h"
#include "scenes/colors.h"
#include "scenes/flow_scenes.h"
#include "scenes/page_frames.h"
#include "scenes/play_page.h"
#include "scenes/setting_panel_builder.h"
#include "scenes/sound_bank.h"
#include "scenes/ui_build.h"

namespace scenes {
namespace {

using Ubo::ScreenId;

// What the steps hand on to each other while the scene is built.
struct MainSceneParts {
  // Set by BuildManagers. The steps for pages, popups, sound and fader use it without a null
  // check, so that step has to run first.
  GameMgr* game = nullptr;
  eng::GameObject* canvas = nullptr;
  // Set by BuildPages and read by BuildSettingsAndSound, which hangs the chapter music under it.
  Ubo::GameScreen* mainPage = nullptr;
};

void BuildManagers(eng::Scene& scene, MainSceneParts& parts) {
  eng::GameObject* root = scene.CreateObject("GameMgr");
  parts.game = root->AddComponent<GameMgr>();
  parts.game->gridloMgr = root->CreateChild("GridloMgr")->AddComponent<Gridlo::GridloMgr>();
  // The catalogue reaches the cloud only through these two callbacks. The answer is received by
  // value and moved on, so GPGSMgr gets the callback itself to keep until the data arrives.
  parts.game->gridloMgr->cloudLoader = [](Gridlo::GridloMgr::CloudAnswer answer) {
    GPGSMgr::Instance()->LoadFromCloud(std::move(answer));
  };
  parts.game->gridloMgr->cloudSaver = [](const std::vector<std::uint8_t>& flags) {
    GPGSMgr::Instance()->SaveToCloud(flags);
  };
  parts.game->gridloMgr->onProgressNotSaved = [] {
    // The text is looked up when saving fails, not while building, so it follows the localization
    // data of that moment. The English sentence is used when the key has no text.
    const auto text = LocalizationMgr::Instance()->GetLocalizedData(std::string(GameFacts::kProgressNotSavedKey));
    eng::Toast::Show(text.value_or("Your progress could not be saved."), eng::ToastDuration::Long);
  };
  parts.game->popupMgr = root->CreateChild("PopupMgr")->AddComponent<PopupMgr>();
  parts.game->soundMgr = root->CreateChild("SoundMgr")->AddComponent<SoundMgr>();
}

void BuildPages(eng::Scene& scene, MainSceneParts& parts) {
  parts.canvas = MakeCanvas(scene, "Canvas");
  auto* screens = parts.canvas->AddComponent<Ubo::ScreenMgr>();
  parts.canvas->AddComponent<Ubo::CanvasFitFollower>();
  parts.game->screenMgr = screens;

  // Created before the pages, so it lies behind them.
  eng::GameObject* background = FullChild(*parts.canvas, "BackGround");
  AddImage(*background, palette::kSky);
  parts.game->backGround = background;

  eng::GameObject& canvas = *parts.canvas;
  screens->screens = {
      BuildOpenPage(canvas),
      BuildIntroPage(canvas),
      BuildMainPage(canvas),
      BuildPlayScreen(canvas, *parts.game->gridloMgr),
      BuildCompletePage(canvas),
      BuildChapterCompletePage(canvas),
      BuildExitPage(canvas),
      BuildAllClearPage(canvas),
  };
  // Index 2 is the place of BuildMainPage in the list above. If the list is reordered, this index
  // must follow, or the chapter music is attached to another page.
  parts.mainPage = screens->screens[2];
}

void BuildPopups(eng::Scene&, MainSceneParts& parts) {
  // Created after the pages on the same canvas, so popups show over them.
  eng::GameObject* layer = FullChild(*parts.canvas, "Popups");
  parts.game->popupMgr->popups = {
      BuildFailPopup(*layer),
      BuildPausePopup(*layer),
      BuildGameListPopup(*layer),
      BuildClearListPopup(*layer, Gridlo::GridloMgr::MAX_CHAPTER_COUNT),
      BuildHowToPopup(*layer),
      BuildEndlessPopup(*layer),
      BuildConfirmPopup(*layer),
  };
}

// Built last, so that a fade covers popups and the settings panel too: nothing can be
// pressed while pages change.
void BuildFader(eng::Scene&, MainSceneParts& parts) {
  eng::GameObject* fader = FullChild(*parts.canvas, "Fader");
  auto* faderImage = fader->AddComponent<eng::RawImage>();
  faderImage->SetColor(palette::kFader);
  fader->SetActive(false);
  parts.game->screenMgr->fader = faderImage;
}

// Runs after BuildPages and BuildPopups, since it uses the canvas, the main page and the popup
// manager.
void BuildSettingsAndSound(eng::Scene&, MainSceneParts& parts) {
  const auto effects = LoadClips("Sounds/Efx");
  const auto music = LoadClips("Sounds/Bgm");
  // SoundMgr and the settings panel get the same picked list, so both work with the same tracks.
  const auto playList = PickClips(music, {"playlist_1", "playlist_2", "playlist_3"});

  SoundMgr* sound = parts.game->soundMgr;
  sound->efxClips = effects;
  sound->bgmClips = playList;

  auto* playListPlayer = parts.game->gameObject().CreateChild("SoundPlayList")->AddComponent<SoundPlayList>();
  SettingController* settings = BuildSettingPanel(*parts.canvas, playListPlayer, playList);
  parts.game->settingController = settings;
  settings->popupMgr = parts.game->popupMgr;
  // Read once, at this moment, so the board controller must have been set on the catalogue by an
  // earlier step.
  settings->gridloController = parts.game->gridloMgr->gridloController;

  eng::GameObject& mainPage = parts.mainPage->gameObject();
  auto* chapterMusic = mainPage.CreateChild("ChapterMusic")->AddComponent<MainBgmController>();
  chapterMusic->audioSource = chapterMusic->gameObject().AddComponent<eng::AudioPlayer>();
  std::vector<std::string> chapterTracks;
  // Gives the names chapter_0 to chapter_8. The nine is written out here and does not follow
  // MAX_CHAPTER_COUNT.
  for (int i = 0; i < 9; ++i) chapterTracks.push_back("chapter_" + std::to_string(i));
  chapterMusic->bgmClips = PickClips(music, chapterTracks);
  chapterMusic->settingController = settings;
}

}  // namespace

// Each step that needs the parts holds a shared pointer to them, which keeps them alive after this
// function returns and until the steps are gone. Each call makes new parts, so a scene built again
// starts from null pointers. The advert step asks for the schedule when it runs, not when the list
// is made.
eng::SceneSteps BuildMainScene() {
  auto parts = std::make_shared<MainSceneParts>();
  return {
      [parts](eng::Scene& s) { BuildManagers(s, *parts); },
      [parts](eng::Scene& s) { BuildPages(s, *parts); },
      [parts](eng::Scene& s) { BuildPopups(s, *parts); },
      [parts](eng::Scene& s) { BuildSettingsAndSound(s, *parts); },
      [parts](eng::Scene& s) { BuildFader(s, *parts); },
      [](eng::Scene& s) { BuildHouseAdvert(s, HouseAdvertSchedule()); },
  };
}

}  // namespace scenes
