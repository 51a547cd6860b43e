/*
 * Switches between the pages set in the scene and remembers which one is active. Requests by
 * identifier and restarts both end in ShowScreen, called either directly or from the middle of a
 * fade, when the fader is opaque. Initialize sets each page up and leaves it inactive, so it
 * belongs before the first request.
 */
#include "game/app/screen_mgr.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/canvas.h"
#include "game/app/canvas_fit.h"
#include "game/support/expansion_method.h"

namespace Ubo {

void ScreenMgr::Initialize() {
  ScalerSetting();
  for (GameScreen* screen : screens) {
    screen->Initialize();
    screen->gameObject().SetActive(false);
  }
}

void ScreenMgr::ScalerSetting() { FitCanvasScalersToScreen(); }

float ScreenMgr::GetScaleFactor() const {
  const eng::Canvas* canvas = gameObject().GetComponent<eng::Canvas>();
  // Without a canvas on this object the factor falls back to 1, meaning no scaling.
  return canvas ? canvas->scaleFactor() : 1.0f;
}

float ScreenMgr::GetWidth() const { return transform().size().x; }

GameScreen* ScreenMgr::GetScreenInfo(ScreenId id) const {
  for (GameScreen* screen : screens)
    if (screen->ID() == id) return screen;
  return nullptr;
}

void ScreenMgr::ShowScreenById(ScreenId screenId, bool rewind, const MaybeValues& objects, bool useFade,
                               float fadeTime) {
  // Asking for the page already active does nothing, not even a rewind; RestartScreen is the way
  // to show it again. During a fade the old page stays the active one until the swap.
  if (activeScreen_ && activeScreen_->ID() == screenId) return;
  GameScreen* screen = GetScreenInfo(screenId);
  if (!screen) {
    eng::Log::Error("[ScreenMgr] No Screen exists with the id " + ScreenIdName(screenId));
    return;
  }
  if (useFade)
    ShowScreenWidhFade(screen, rewind, objects, fadeTime);
  else
    ShowScreen(screen, rewind, objects);
}

void ScreenMgr::RestartScreen(bool rewind, const MaybeValues& objects, bool useFade, float fadeTime) {
  if (!activeScreen_) return;
  if (useFade)
    ShowScreenWidhFade(activeScreen_, rewind, objects, fadeTime);
  else
    ShowScreen(activeScreen_, rewind, objects);
}

void ScreenMgr::ShowScreen(GameScreen* screen, bool rewind, const MaybeValues& objects) {
  // On a restart this is the same page as the one shown below, so it is deactivated and then
  // activated again.
  if (activeScreen_) activeScreen_->Hide();
  // The listener runs before activeScreen_ changes, so ActiveScreen() still returns the previous
  // page there; the new identifier comes only as the argument.
  if (OnShowed) OnShowed(screen->ID());
  activeScreen_ = screen;
  screen->Show(rewind, objects);
}

void ScreenMgr::ShowScreenWidhFade(GameScreen* gameScreen, bool rewind, const MaybeValues& objects,
                                   float fadeTime) {
  // A faded request made during a fade is dropped, not queued, so the caller would have to ask
  // again.
  if (isFading_) return;
  if (!fader) {  // nothing to fade through: the page changes at once
    ShowScreen(gameScreen, rewind, objects);
    return;
  }
  // The swap sits between the two fades so that it happens behind the opaque fader. With a
  // fadeTime of 0.5 the page changes after 0.5 seconds and the fader is switched off after 1.
  eng::Tweens::NewSequence()
      .Append(eng::Tweens::FadeTo(*fader, 1.0f, fadeTime))
      .AppendCallback([this, gameScreen, rewind, objects] { ShowScreen(gameScreen, rewind, objects); })
      .Append(eng::Tweens::FadeTo(*fader, 0.0f, fadeTime))
      .OnStart([this] {
        isFading_ = true;
        fader->gameObject().SetActive(true);
        ExpansionMethod::SetAlpha(*fader, 0.0f);
      })
      .OnComplete([this] {
        isFading_ = false;
        fader->gameObject().SetActive(false);
      })
      .SetTarget(Lifetime());
}

}  // namespace Ubo
