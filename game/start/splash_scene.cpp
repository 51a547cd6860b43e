/*
 * Starts the sign-in and the splash video, then leaves a routine to load the main scene and hold
 * back its activation.
 */
#include "game/start/splash_scene.h"

#include "engine/core/engine.h"
#include "game/app/canvas_fit.h"
#include "game/catalogue/gpgs_mgr.h"

void SplashScene::Start() {
  isFinished = false;
  ScalerSetting();
  GPGSMgr::Instance()->Authenticate(nullptr);
  PlayAndLoadScene();
}

void SplashScene::ScalerSetting() { Ubo::FitCanvasScalersToScreen(); }

void SplashScene::PlayAndLoadScene() {
  // The listener is in place before Play, so the end of the clip cannot be missed.
  videoPlayer->AddLoopPointReached([this](eng::VideoPlayer& player) {
    isFinished = true;
    player.Stop();
  });
  videoPlayer->Play();
  StartRoutine(LoadNextScene());
}

eng::Routine SplashScene::LoadNextScene() {
  std::shared_ptr<eng::SceneLoad> load = eng::Engine::Current().LoadSceneAsync(kMainSceneName);
  load->allowSceneActivation = false;
  while (true) {
    if (load->isDone()) co_return;
    // Tested anew each frame, as the conditions may come true in any order; the routine itself
    // ends on isDone.
    if (load->progress() >= 0.9f && !GPGSMgr::Instance()->Authenticating() && isFinished)
      load->allowSceneActivation = true;
    co_await eng::NextFrame{};
  }
}
