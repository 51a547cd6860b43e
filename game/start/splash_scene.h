// The first scene's page: fits the canvases to the screen, starts the sign-in, plays the
// splash animation and builds the main scene in the background, switching to it once the
// build is ready, the animation has ended and the sign-in has settled.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/services/video_player.h"

class SplashScene : public eng::Component {
 public:
  // Set in the scene.
  eng::VideoPlayer* videoPlayer = nullptr;

  static constexpr const char* kMainSceneName = "Main";

  bool IsFinished() const { return isFinished; }
  void Start() override;

 private:
  void ScalerSetting();
  void PlayAndLoadScene();
  eng::Routine LoadNextScene();

  bool isFinished = false;
};
