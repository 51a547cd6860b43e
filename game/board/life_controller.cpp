#include "game/board/life_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "game/board/hint_rules.h"
#include "game/sound/sound_mgr.h"

namespace Gridlo {

void LifeController::Initialize() {
  life1Pool = std::make_unique<ObjPool>(lifeTemplate1, 3, 2, &transform());
  life2Pool = std::make_unique<ObjPool>(lifeTemplate2, 3, 2, &transform());
  lifes.clear();
}

int LifeController::GetStartLifeCountPerMapSize(int mapsize) { return Gridlo::GetStartLifeCountPerMapSize(mapsize); }

void LifeController::SetUp(int lifeCount) {
  lifes.clear();
  if (life1Pool) life1Pool->CollectionAll();
  if (life2Pool) life2Pool->CollectionAll();
  AddLife(lifeCount);
}

void LifeController::AddLife(int lifeCount) {
  if (!life1Pool || !life2Pool) return;
  for (int i = 0; i < lifeCount; ++i) {
    eng::GameObject* icon = (i % 2 == 0) ? life1Pool->Pop() : life2Pool->Pop();
    icon->SetParent(lifeLayoutGroup ? &lifeLayoutGroup->gameObject() : &gameObject());
    lifes.push_back(icon);
  }
}

bool LifeController::LoseLife() {
  if (lifes.empty()) return false;
  eng::GameObject* icon = lifes.front();
  lifes.pop_front();
  icon->SetParent(&gameObject());
  icon->SetActive(false);
  if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayEfx(Efx::kWrong);
  return lifes.empty();
}

void LifeController::SetActive(bool value) {
  if (gameObject().activeSelf() != value) gameObject().SetActive(value);
}

}  // namespace Gridlo
