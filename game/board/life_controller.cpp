/*
 * Shows lives as icons taken in turn from two pools and queued in the order they were added.
 * Initialize has to run first, since AddLife does nothing without the pools; SetUp then returns
 * the old icons and adds the starting ones, and LoseLife takes from the front of the queue.
 */
#include "game/board/life_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_manager.h"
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
  // The queue only borrows its icons, so it is emptied as the pools take them back.
  lifes.clear();
  if (life1Pool) life1Pool->CollectionAll();
  if (life2Pool) life2Pool->CollectionAll();
  AddLife(lifeCount);
}

void LifeController::AddLife(int lifeCount, bool arriving) {
  if (!life1Pool || !life2Pool) return;
  for (int i = 0; i < lifeCount; ++i) {
    eng::GameObject* icon = (i % 2 == 0) ? life1Pool->Pop() : life2Pool->Pop();
    icon->SetParent(lifeLayoutGroup ? &lifeLayoutGroup->gameObject() : &gameObject());
    lifes.push_back(icon);
    eng::RectTransform& shape = icon->transform();
    // A pooled icon may still be growing from an earlier arrival.
    if (eng::TweenManager* tweens = eng::TweenManager::Current()) tweens->KillTarget(icon->Lifetime());
    shape.SetLocalScale({1, 1, 1});
    if (!arriving) continue;
    // Each icon waits for the one before it: of two lives, the first grows at once and the second
    // after 0.3 seconds.
    shape.SetLocalScale({0, 0, 1});
    eng::Tweens::ScaleTo(shape, 1.0f, LIFE_ARRIVAL_SECONDS)
        .SetDelay(LIFE_ARRIVAL_SECONDS * static_cast<float>(i))
        .SetEase(eng::Ease::OutBack);
  }
}

bool LifeController::LoseLife() {
  if (lifes.empty()) return false;
  eng::GameObject* icon = lifes.front();
  lifes.pop_front();
  icon->SetParent(&gameObject());
  icon->SetActive(false);
  PlayEffect(Efx::kWrong);
  return lifes.empty();
}

void LifeController::SetActive(bool value) {
  if (gameObject().activeSelf() != value) gameObject().SetActive(value);
}

}  // namespace Gridlo
