// The lives of a stage under auto-check: a row of icons of two alternating kinds, the
// oldest lost first.
#pragma once

#include <deque>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "game/app/obj_pool.h"
#include "game/app/page_interfaces.h"

namespace Gridlo {

class LifeController : public eng::Component, public Ubo::IInitializeble {
 public:
  // Set in the scene.
  eng::Prefab<eng::GameObject> lifeTemplate1;
  eng::Prefab<eng::GameObject> lifeTemplate2;
  eng::RectTransform* lifeLayoutGroup = nullptr;

  static constexpr float LIFE_ARRIVAL_SECONDS = 0.3f;

  void Initialize() override;
  void SetUp(int lifeCount);
  // `arriving`: the new icons grow into place, so the player sees the lives come.
  void AddLife(int lifeCount, bool arriving = false);
  // Removes the oldest life; true when none is left afterwards. With no life left it
  // changes nothing and answers false, so a failure is never raised twice.
  bool LoseLife();
  int GetLifeCount() const { return static_cast<int>(lifes.size()); }
  void SetActive(bool value);
  static int GetStartLifeCountPerMapSize(int mapsize);

  const std::deque<eng::GameObject*>& Lifes() const { return lifes; }

 private:
  std::unique_ptr<ObjPool> life1Pool;
  std::unique_ptr<ObjPool> life2Pool;
  std::deque<eng::GameObject*> lifes;
};

}  // namespace Gridlo
