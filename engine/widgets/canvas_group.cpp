/*
 * Climbs from the object to the root, stopping at the first enabled group that is not
 * interactable; the kind bit is what makes the static cast valid.
 */
#include "engine/widgets/canvas_group.h"

#include "engine/core/game_object.h"
#include "engine/widgets/component_kinds.h"

namespace eng {

bool GroupsAllowInteraction(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent())
    for (const auto& c : o->components())
      if ((KindsOf(*c) & kCanvasGroupKind) && c->enabled() &&
          !static_cast<const CanvasGroup*>(c.get())->interactable())
        return false;
  return true;
}

}  // namespace eng
