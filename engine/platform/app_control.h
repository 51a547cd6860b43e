// What the game asks of the operating system outside its window: open an address in
// the system's browser or store, and end the application.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/result.h"

namespace eng {

// Opens the address with the system's handler (SDL_OpenURL; no shell is involved).
// Only "scheme:rest" addresses without spaces or control characters are passed on.
Status OpenAddress(std::string_view url);

// Who opens addresses; headless runs and tests put a recorder here instead of the
// system handler. Returns the previous opener.
using AddressOpener = std::function<Status(const std::string& url)>;
AddressOpener SetAddressOpener(AddressOpener opener);

// Whether the game has a store page to be rated on here: a browser page has none.
bool HasStorePage();

// Whether the screen stays on (a phone would otherwise dim it while the player thinks): the
// game asks for it on the play page. A browser holds a wake lock, which it lets go while the
// page is hidden and the page asks for again when it shows.
void KeepScreenAwake(bool awake);
bool IsScreenKeptAwake();

// Asks the main loop to end after the current frame.
void RequestQuit();
bool IsQuitRequested();
void ClearQuitRequest();
// SIGTERM and SIGINT ask the main loop to end as above (so the game saves as it quits)
// instead of killing the program where it stands.
void QuitOnTerminationSignals();

}  // namespace eng
