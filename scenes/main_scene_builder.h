// The main scene: the managers, the eight pages, the fader, the popups and the settings
// panel, built in steps while the splash page shows.
#pragma once

#include "engine/core/scene.h"

namespace scenes {

inline constexpr const char* kMainSceneName = "Main";
eng::SceneSteps BuildMainScene();

}  // namespace scenes
