// The page changes of the screen flow: every one rewinds the new page behind a fade of
// half a second each way.
#pragma once

#include "game/app/game_screen.h"
#include "game/app/values.h"

namespace Ubo {

inline constexpr float PAGE_FADE_SECONDS = 0.5f;

void ShowPage(ScreenId id, const MaybeValues& values = std::nullopt);
// Whether `page` is the page shown and no page change is under way.
bool IsSettled(const GameScreen& page);

}  // namespace Ubo
