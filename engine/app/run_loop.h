// Drives a started session until the run ends. The desktop loops here; the browser build
// (engine/web/) hands each frame to the page's animation frames instead.
#pragma once

#include <memory>

#include "engine/app/app_session.h"

namespace eng {

// The run's exit code (on the desktop; the browser's page never returns to its caller).
int RunLoop(std::unique_ptr<AppSession> session);

// Whether a launch option that cannot be used ends the run with a message (a desktop's
// command line) or is left out with a message while the game starts as usual (the browser,
// whose options come from the page's address, where a black page would explain nothing).
bool LaunchOptionFaultsEndTheRun();

}  // namespace eng
