#include "scenes/main_scene_builder.h"

#include <memory>

#include "engine/audio/audio_player.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_widget.h"
#include "engine/widgets/raw_image.h"
#include "game/app/game_mgr.h"
#include "game/app/popup_mgr.h"
#include "game/app/screen_mgr.h"
#include "game/catalogue/gpgs_mgr.h"
#include "game/catalogue/gridlo_mgr.h"
#include "game/input/setting_controller.h"
#include "game/sound/main_bgm_controller.h"
#include "game/sound/sound_mgr.h"
#include "game/sound/sound_play_list.h"
#include "scenes/colors.h"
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
  GameMgr* game = nullptr;
  eng::GameObject* canvas = nullptr;
  Ubo::GameScreen* mainPage = nullptr;
};

void BuildManagers(eng::Scene& scene, MainSceneParts& parts) {
  eng::GameObject* root = scene.CreateObject("GameMgr");
  parts.game = root->AddComponent<GameMgr>();
  parts.game->gridloMgr = root->CreateChild("GridloMgr")->AddComponent<Gridlo::GridloMgr>();
  parts.game->gridloMgr->cloudLoader = [](Gridlo::GridloMgr::CloudAnswer answer) {
    GPGSMgr::Instance()->LoadFromCloud(std::move(answer));
  };
  parts.game->gridloMgr->cloudSaver = [](const std::vector<std::uint8_t>& flags) {
    GPGSMgr::Instance()->SaveToCloud(flags);
  };
  parts.game->popupMgr = root->CreateChild("PopupMgr")->AddComponent<PopupMgr>();
  parts.game->soundMgr = root->CreateChild("SoundMgr")->AddComponent<SoundMgr>();
}

void BuildPages(eng::Scene& scene, MainSceneParts& parts) {
  parts.canvas = MakeCanvas(scene, "Canvas");
  auto* screens = parts.canvas->AddComponent<Ubo::ScreenMgr>();
  parts.game->screenMgr = screens;

  eng::GameObject* background = FullChild(*parts.canvas, "BackGround");
  AddImage(*background, palette::kSky);
  parts.game->backGround = background;

  const std::pair<ScreenId, eng::Color> pages[] = {
      {ScreenId::Open, palette::kPaper},       {ScreenId::Intro, palette::kNight},
      {ScreenId::Main, palette::kPaper},       {ScreenId::Play, palette::kPaper},
      {ScreenId::Complete, palette::kPaper},   {ScreenId::ChapterComplete, palette::kPaper},
      {ScreenId::Exit, palette::kPaper},       {ScreenId::AllClear, palette::kNight},
  };
  for (const auto& [id, color] : pages) {
    Ubo::GameScreen* page = BuildPageFrame(*parts.canvas, id, color);
    screens->screens.push_back(page);
    if (id == ScreenId::Main) parts.mainPage = page;
    if (id == ScreenId::Play) BuildPlayPage(*page, *parts.game->gridloMgr);
  }

  eng::GameObject* fader = FullChild(*parts.canvas, "Fader");
  auto* faderImage = fader->AddComponent<eng::RawImage>();
  faderImage->SetColor(palette::kFader);
  fader->SetActive(false);
  screens->fader = faderImage;
}

void BuildPopups(eng::Scene&, MainSceneParts& parts) {
  eng::GameObject* layer = FullChild(*parts.canvas, "Popups");
  const std::pair<PopupId, eng::Vec2> popups[] = {
      {PopupId::Fail, {440, 420}},     {PopupId::Pause, {440, 420}}, {PopupId::GameList, {500, 760}},
      {PopupId::ClearList, {500, 760}}, {PopupId::HowTo, {500, 300}},
  };
  for (const auto& [id, size] : popups) parts.game->popupMgr->popups.push_back(BuildPopupFrame(*layer, id, size));
}

void BuildSettingsAndSound(eng::Scene&, MainSceneParts& parts) {
  const auto effects = LoadClips("Sounds/Efx");
  const auto music = LoadClips("Sounds/Bgm");
  const auto playList = PickClips(music, {"playlist_1", "playlist_2", "playlist_3"});

  SoundMgr* sound = parts.game->soundMgr;
  sound->efxClips = effects;
  sound->bgmClips = playList;

  auto* playListPlayer = parts.game->gameObject().CreateChild("SoundPlayList")->AddComponent<SoundPlayList>();
  SettingController* settings = BuildSettingPanel(*parts.canvas, playListPlayer, playList);
  parts.game->settingController = settings;

  eng::GameObject& mainPage = parts.mainPage->gameObject();
  auto* chapterMusic = mainPage.CreateChild("ChapterMusic")->AddComponent<MainBgmController>();
  chapterMusic->audioSource = chapterMusic->gameObject().AddComponent<eng::AudioPlayer>();
  std::vector<std::string> chapterTracks;
  for (int i = 0; i < 9; ++i) chapterTracks.push_back("chapter_" + std::to_string(i));
  chapterMusic->bgmClips = PickClips(music, chapterTracks);
  chapterMusic->settingController = settings;
}

}  // namespace

eng::SceneSteps BuildMainScene() {
  auto parts = std::make_shared<MainSceneParts>();
  return {
      [parts](eng::Scene& s) { BuildManagers(s, *parts); },
      [parts](eng::Scene& s) { BuildPages(s, *parts); },
      [parts](eng::Scene& s) { BuildPopups(s, *parts); },
      [parts](eng::Scene& s) { BuildSettingsAndSound(s, *parts); },
  };
}

}  // namespace scenes
