// A horizontal pager: the active children of a content rectangle are its pages, and it
// shows one page at a time centred in its own rectangle (the viewport). A swipe moves the
// content with the finger; on release it snaps, with a short slide, to the next page in
// the swipe's direction when the swipe went far enough, else back to the page it left.
//
// The content must sit inside the scroller's object, so that swipes starting on the
// pages' buttons reach the scroller; the viewport wants a raycast target of its own (a
// transparent image) to catch swipes between buttons, and usually a RectMask.
#pragma once

#include "engine/core/component.h"
#include "engine/widgets/event_handlers.h"
#include "engine/widgets/event_list.h"
#include "engine/widgets/object_ref.h"
#include "engine/widgets/post_layout.h"

namespace eng {

class RectTransform;

class PagedScroller : public Component,
                      public IBeginDragHandler,
                      public IDragHandler,
                      public IEndDragHandler,
                      public IPointerCancelHandler,
                      public IPostLayout {
 public:
  // Takes `content`'s pages and shows `startPage` (clamped) at once.
  void SetUp(RectTransform& content, int startPage);
  RectTransform* content() const;
  int pageCount() const;
  int currentPage() const { return currentPage_; }
  // Moves to a page (clamped): a slide, or at once.
  void GoToPage(int page, bool animate = true);
  // Raised when a swipe is released, with the page it settles on.
  EventList<int>& onRelease() { return onRelease_; }

  // Length of the snap slide, in seconds of game time.
  float snapDuration() const { return snapDuration_; }
  void SetSnapDuration(float seconds) { snapDuration_ = seconds < 0 ? 0 : seconds; }
  // How far a swipe must go, as a share of the viewport's width, to turn the page.
  float swipeThreshold() const { return swipeThreshold_; }
  void SetSwipeThreshold(float share) { swipeThreshold_ = share; }
  bool isSliding() const { return sliding_; }
  bool isDragging() const { return dragFinger_ >= 0; }

  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  // A swipe cut short by a pause slides back to the page it left.
  void OnPointerCancel(PointerEventData& eventData) override;
  void Update() override;
  // Between gestures the content stays on the current page even when sizes change.
  void AfterLayout() override;
  void OnDisable() override;

 private:
  RectTransform* Page(int index) const;
  // The content's anchored x that centres a page in the viewport.
  float ContentXFor(int page) const;
  float ParentScaleX() const;
  void SetContentX(float x);

  RectTransform* content_ = nullptr;
  ObjectRef contentObject_;
  int currentPage_ = 0;
  EventList<int> onRelease_;
  float snapDuration_ = 0.25f;
  float swipeThreshold_ = 0.1f;
  int dragFinger_ = -1;
  bool sliding_ = false;
  float slideFrom_ = 0.0f;
  float slideTo_ = 0.0f;
  float slideTime_ = 0.0f;
};

}  // namespace eng
