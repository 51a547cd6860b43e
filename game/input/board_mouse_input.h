// The desktop mouse on the board, beside the fingers: a right-button drag marks with the
// other tool for that one stroke, the wheel zooms around the pointer within the zoom
// limits (when zooming is allowed), and a middle-button drag pans. Left drags are fingers.
// Strokes still go through the stage play controller, so the rules are the same.
#pragma once

#include "engine/core/component.h"
#include "engine/widgets/pointer_event_data.h"
#include "game/app/page_interfaces.h"

namespace Gridlo {

class GridloController;
class PictureScrollArea;

class BoardMouseInput : public eng::Component, public Ubo::IInitializeble {
 public:
  // Set in the scene; on the scroll area's object.
  GridloController* gridloController = nullptr;
  PictureScrollArea* scrollArea = nullptr;

  // Adds its entries to the area's event trigger: its press before the area's, so the
  // stroke starts with the swapped tool, and its release after, so the stroke is applied
  // with it.
  void Initialize() override;
  void OnDisable() override { RestoreTool(); }

  void OnPress(const eng::PointerEventData& eventData);
  void OnRelease(const eng::PointerEventData& eventData);
  void OnDrag(const eng::PointerEventData& eventData);
  void OnScroll(const eng::PointerEventData& eventData);

  bool IsToolSwapped() const { return swapped; }

 private:
  bool CanStartGesture() const;
  void RestoreTool();

  bool initialized = false;
  bool swapped = false;
};

}  // namespace Gridlo
