/*
 * Starts page changes with one shared fade time and tells whether a page is settled: active, with
 * no fade running.
 */
#include "game/ui/page_flow.h"

#include "game/app/screen_mgr.h"

namespace Ubo {

void ShowPage(ScreenId id, const MaybeValues& values) {
  ScreenMgr::Instance()->ShowScreenById(id, true, values, true, PAGE_FADE_SECONDS);
}

bool IsSettled(const GameScreen& page) {
  const ScreenMgr* screens = ScreenMgr::Instance();
  return screens && screens->ActiveScreen() == &page && !screens->IsFading();
}

}  // namespace Ubo
