// The visible board area: a fixed viewport with the board content inside. Every pointer
// event on the board lands here first; the area keeps the list of fingers that are down
// and hands down, up and movement to the stage play controller, which decides between a
// stroke, a pinch and a pan. It zooms and pans the content, keeps it covering the
// viewport, eases the zoom back to its smallest value on request, and announces every zoom
// and move so the clue strips and rulers follow the board.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/rect_transform.h"
#include "engine/core/routine.h"
#include "engine/core/vec.h"
#include "engine/widgets/pointer_event_data.h"
#include "game/app/page_interfaces.h"
#include "game/board/touch_dir.h"
#include "game/support/action.h"

namespace Gridlo {

class PictureScrollArea : public eng::Component, public Ubo::IInitializeble, public Ubo::IRewindable {
 public:
  using Pointers = std::vector<eng::PointerEventData*>;

  // Set in the scene. The viewport's pivot is its centre; the content is its child,
  // anchored and pivoted at the centre, so its anchored position is its centre's offset.
  eng::RectTransform* scrollArea = nullptr;
  eng::RectTransform* content = nullptr;
  float minZoom = 1.0f;
  float maxZoom = 2.0f;
  float moveSpeed = 1.0f;     // multiplies every pan
  float zoomScale = 0.0025f;  // zoom change per pixel of change in the fingers' distance

  std::function<void(eng::Vec2)> PointerDownHandler;
  std::function<void(eng::Vec2)> PointerUpHandler;
  std::function<void(const Pointers&)> DragHandler;
  // A finger was taken away without being lifted (the game paused or lost focus): what it
  // was doing must be dropped, never finished.
  std::function<void()> PointerCancelHandler;
  Action<float> OnZoomed;
  Action<eng::Vec2> OnMoved;  // the content's local position

  eng::RectTransform* GetContent() const { return content; }
  float CurrentScale() const;

  void Initialize() override;
  void Rewind() override;
  void OnApplicationPause(bool paused) override;

  int GetPointerCount() const { return static_cast<int>(pointers.size()); }
  // Forgets every finger: the next touch starts a fresh gesture.
  void ClearPointers();
  const Pointers& GetPointers() const { return pointers; }

  // Pointer bookkeeping, from the area's event trigger. The middle mouse button is not a
  // finger of the board (it pans, see BoardMouseInput) and is left out here.
  void OnPointerDown(eng::PointerEventData& eventData);
  void OnPointerUp(eng::PointerEventData& eventData);
  void OnDrag(eng::PointerEventData& eventData);
  void OnPointerCancel(eng::PointerEventData& eventData);

  // A pinch step with the first two fingers: the zoom changes by `zoomScale` per pixel the
  // distance between them changed, and the board slides away from the first finger's press
  // point while they spread. Each finger's movement is taken from where the last step left
  // it, so a move counts once however many finger events ask for steps in one frame.
  void UpdateZoom(const eng::PointerEventData& pointer1, const eng::PointerEventData& pointer2);
  // How far the first finger moved in the last pinch step: what a pinch also pans by.
  eng::Vec2 FirstFingerMoveOfLastStep() const { return firstFingerMove; }
  // Pans by `delta` screen pixels times the move speed, then covers the viewport again.
  void UpdateMove(eng::Vec2 delta);
  // Sets the zoom at once (clamped) and covers the viewport; announces the zoom only.
  void SetZoom(float scale);
  // Zooms to `scale` (clamped) keeping the content under a screen point where it is (the
  // mouse wheel), then covers the viewport and announces both.
  void ZoomAround(eng::Vec2 screenPoint, float scale);
  // Eases the zoom back to its smallest value over 0.2 s of frames.
  void ResetZoom();
  eng::Routine ChangeBasicZoomSize();

  bool IsContainsScrollArea(eng::Vec2 position) const;
  // Also gives the sides of the viewport that the position lies outside of.
  bool IsContainsScrollArea(eng::Vec2 position, TouchDir& dir) const;

  static constexpr float ZOOM_RESET_DURATION = 0.2f;

 private:
  void SetCurrentScale(float value);
  void KeepInScrollArea();
  void AnnounceMoved();
  void RemovePointer(int pointerId);
  // The pinch is measured again from where its two fingers are now.
  void RestartPinch();

  // The first two fingers where the last pinch step left them.
  struct PinchFingers {
    int firstId = -1, secondId = -1;
    eng::Vec2 first, second;
  };

  bool initialized = false;
  // From the board's centre towards where the gesture's first finger was pressed (unit
  // length, the board's own coordinates).
  eng::Vec2 atPointerDownLocalPosition;
  Pointers pointers;
  std::optional<PinchFingers> pinch;
  eng::Vec2 firstFingerMove;
};

}  // namespace Gridlo
