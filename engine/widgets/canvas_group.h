// Fades, disables or hides from the pointer a whole subtree of widgets at once. Nested
// groups multiply their alpha; any group above that is not interactable makes the buttons
// inside it not interactable, and any that does not block raycasts hides its subtree from
// the pointer.
#pragma once

#include "engine/core/component.h"
#include "engine/core/scene_changes.h"
#include "engine/core/vec.h"

namespace eng {

class GameObject;

class CanvasGroup : public Component {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float alpha) { ChangeField(alpha_, Clamp01(alpha)); }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool blocks) { ChangeField(blocksRaycasts_, blocks); }

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
};

// Whether the groups above (and on) an object let its buttons be used: every enabled group
// on the way up to the root must be interactable.
bool GroupsAllowInteraction(const GameObject& object);

}  // namespace eng
