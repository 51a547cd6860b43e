// Shows one page at a time, at once or behind a fade through a full-screen fader (a scene
// without a fader changes pages at once), and tells a listener of every switch before the
// new page is shown.
#pragma once

#include <functional>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/widgets/graphic.h"
#include "game/app/game_screen.h"
#include "game/support/mono_singleton.h"

namespace Ubo {

class ScreenMgr : public MonoSingleton<ScreenMgr>, public IInitializeble {
 public:
  using ScreenId = Ubo::ScreenId;

  // Set in the scene.
  std::vector<GameScreen*> screens;
  eng::Graphic* fader = nullptr;

  std::function<void(ScreenId)> OnShowed;

  void Initialize() override;
  void ShowScreenById(ScreenId screenId, bool rewind, const MaybeValues& objects, bool useFade,
                      float fadeTime);
  void RestartScreen(bool rewind, const MaybeValues& objects, bool useFade, float fadeTime);
  void ScalerSetting();
  float GetScaleFactor() const;
  float GetWidth() const;

  bool IsFading() const { return isFading_; }
  GameScreen* ActiveScreen() const { return activeScreen_; }

 private:
  void ShowScreen(GameScreen* screen, bool rewind, const MaybeValues& objects);
  void ShowScreenWidhFade(GameScreen* gameScreen, bool rewind, const MaybeValues& objects, float fadeTime);
  GameScreen* GetScreenInfo(ScreenId id) const;

  bool isFading_ = false;
  GameScreen* activeScreen_ = nullptr;
};

}  // namespace Ubo
