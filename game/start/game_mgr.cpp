#include "game/start/game_mgr.h"

#include <cassert>

#include "engine/core/engine.h"
#include "engine/platform/app_control.h"
#include "game/app/popup_mgr.h"
#include "game/app/screen_mgr.h"
#include "game/catalogue/gridlo_mgr.h"
#include "game/input/setting_controller.h"
#include "game/sound/sound_mgr.h"
#include "game/support/google_mobile_ads_mgr.h"
#include "game/support/localization_mgr.h"

bool GameMgr::StopOnContentError(const std::string& error) {
  if (error.empty()) return false;
  eng::Engine::Current().Quit(kContentErrorExitCode);
  return true;
}

void GameMgr::Awake() {
  MonoSingleton<GameMgr>::Awake();

  LocalizationMgr::Instance()->Initialize();
  if (StopOnContentError(LocalizationMgr::Instance()->ContentError())) return;
  assert(gridloMgr && screenMgr && popupMgr && settingController && soundMgr &&
         "the main scene's builder makes every manager and hands it to the root");
  soundMgr->Initialize();
  gridloMgr->Initialize();
  if (StopOnContentError(gridloMgr->ContentError())) return;
  screenMgr->Initialize();
  screenMgr->OnShowed = [this](Ubo::ScreenId id) { ScreenShowedHandle(id); };
  popupMgr->Initialize();
  SoundMgr* sounds = soundMgr;
  settingController->OnSoundChanged += [sounds](bool value) { sounds->SetUseEfxSound(value); };
  settingController->Initialize();
  screenMgr->ShowScreenById(Ubo::ScreenId::Open, true, std::nullopt, false, 0.5f);
}

void GameMgr::Update() {
  if (!eng::Engine::Current().input().backKeyDown()) return;
  // An advert covers everything: it takes the key, and nothing below sees it.
  if (GoogleMobileAdsMgr::Instance()->BackKey()) return;
  if (settingController->Close()) return;
  if (popupMgr->CloseOpenedPopup()) return;
  // A popup still closing carries the player's choice (a stage to open, a chapter to move
  // to): the page under it must not leave before that choice arrives.
  if (popupMgr->AnyOnScreen()) return;
  if (Ubo::GameScreen* active = screenMgr->ActiveScreen()) active->EscapeButton();
}

void GameMgr::ScreenShowedHandle(Ubo::ScreenId screenId) {
  const bool main = screenId == Ubo::ScreenId::Main;
  const bool play = screenId == Ubo::ScreenId::Play;
  settingController->SetActiveButton(main || play);
  eng::KeepScreenAwake(play);
  if (backGround) backGround->SetActive(!main);
}
