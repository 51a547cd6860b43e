// The first scene: the splash page with its short animation.
#pragma once

#include "engine/core/scene.h"

namespace scenes {

inline constexpr const char* kSplashSceneName = "Splash";
eng::SceneSteps BuildSplashScene();

}  // namespace scenes
