// The whole game as the launcher runs it: its scenes, its services and its state dump.
#pragma once

#include "engine/app/app_runner.h"

namespace scenes {

eng::GameDescription MakeGridloGame();

}  // namespace scenes
