#include "engine/widgets/canvas_group.h"

#include "engine/core/game_object.h"

namespace eng {

bool GroupsAllowInteraction(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent())
    for (const auto& c : o->components())
      if (auto* group = dynamic_cast<const CanvasGroup*>(c.get()))
        if (group->enabled() && !group->interactable()) return false;
  return true;
}

}  // namespace eng
