// The main scene's root: starts the managers in their fixed order, shows the opening
// page, routes the platform back key every frame (an advert first), and shows or hides
// the settings button and the shared background as pages change.
#pragma once

#include "game/support/game_facts.h"

#include "engine/core/game_object.h"
#include "game/app/game_screen.h"
#include "game/support/mono_singleton.h"

namespace Gridlo {
class GridloMgr;
}
namespace Ubo {
class ScreenMgr;
}
class PopupMgr;
class SettingController;
class SoundMgr;

class GameMgr : public MonoSingleton<GameMgr> {
 public:
  // Set in the scene.
  Gridlo::GridloMgr* gridloMgr = nullptr;
  Ubo::ScreenMgr* screenMgr = nullptr;
  PopupMgr* popupMgr = nullptr;
  SettingController* settingController = nullptr;
  SoundMgr* soundMgr = nullptr;
  eng::GameObject* backGround = nullptr;

  // Exit code of a start-up stopped by unusable content files.
  static constexpr int kContentErrorExitCode = GameFacts::kContentErrorExitCode;

  void Awake() override;
  void Update() override;

 private:
  void ScreenShowedHandle(Ubo::ScreenId screenId);
  // Stops the run when content files are unusable; true when it did.
  static bool StopOnContentError(const std::string& error);
};
