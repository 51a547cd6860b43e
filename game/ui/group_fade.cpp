/*
 * Fades a group through its alpha getter and setter, with the tween tied to the group's lifetime.
 */
#include "game/ui/group_fade.h"

#include "engine/tween/tweens.h"

namespace Ubo {

eng::Tween FadeGroup(eng::CanvasGroup& group, float endAlpha, float seconds) {
  eng::CanvasGroup* g = &group;
  return eng::Tweens::To([g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, endAlpha, seconds)
      .SetTarget(group.Lifetime());
}

}  // namespace Ubo
