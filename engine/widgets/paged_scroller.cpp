/*
 * Turns one finger's drag into horizontal moves of the content and, on release, into a slide that
 * centres a page in the viewport. SetUp comes first; without live content, page counts are zero
 * and moves do nothing. Page changes go through GoToPage, which clamps the index, then either
 * places the content or starts the slide that Update advances. The drag finger and the sliding
 * flag say who moves the content, so AfterLayout recentres it only when neither is active.
 */
#include "engine/widgets/paged_scroller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/rect.h"
#include "engine/widgets/ui_frame.h"

namespace eng {
namespace {
float EaseOutCubic(float t) {
  const float u = 1.0f - Clamp01(t);
  return 1.0f - u * u * u;
}
}  // namespace

RectTransform* PagedScroller::content() const { return contentObject_ ? content_ : nullptr; }

void PagedScroller::SetUp(RectTransform& content, int startPage) {
  content_ = &content;
  contentObject_ = ObjectRef(&content.gameObject());
  dragFinger_ = -1;
  // Page positions depend on the layout of the content's canvas.
  if (Engine::HasCurrent()) UiFrame::Prepare(Engine::Current());
  GoToPage(startPage, false);
}

int PagedScroller::pageCount() const {
  RectTransform* c = content();
  if (!c) return 0;
  int count = 0;
  for (const auto& child : c->gameObject().children())
    if (child->activeSelf()) ++count;
  return count;
}

// The index counts active children only: with the second child inactive, index 1 gives the third.
RectTransform* PagedScroller::Page(int index) const {
  RectTransform* c = content();
  if (!c) return nullptr;
  int seen = 0;
  for (const auto& child : c->gameObject().children()) {
    if (!child->activeSelf()) continue;
    if (seen++ == index) return &child->transform();
  }
  return nullptr;
}

// Reads content_ directly, so callers check content() first.
float PagedScroller::ParentScaleX() const {
  RectTransform* parent = content_->parent();
  return parent ? parent->lossyScale().x : 1.0f;
}

// The world-space gap between the centres is divided by the parent's scale to become an anchored
// offset: view centre 400, page centre 1000 and scale 2 move x by -300. A missing page or
// near-zero scale keeps the present x.
float PagedScroller::ContentXFor(int page) const {
  RectTransform* c = content();
  RectTransform* p = Page(page);
  const float scale = c ? ParentScaleX() : 0.0f;
  if (!p || std::fabs(scale) < 1e-6f) return c ? c->anchoredPosition().x : 0.0f;
  const Vec2 pageCentre = p->LocalToWorld().Apply(p->rect().center());
  const Vec2 viewCentre = transform().LocalToWorld().Apply(transform().rect().center());
  return c->anchoredPosition().x + (viewCentre.x - pageCentre.x) / scale;
}

void PagedScroller::SetContentX(float x) {
  if (RectTransform* c = content()) c->SetAnchoredPosition({x, c->anchoredPosition().y});
}

void PagedScroller::GoToPage(int page, bool animate) {
  const int count = pageCount();
  // With no pages the clamp's upper bound would be -1, below its lower one, so zero is chosen
  // separately.
  currentPage_ = count == 0 ? 0 : std::clamp(page, 0, count - 1);
  RectTransform* c = content();
  if (!c) return;
  const float target = ContentXFor(currentPage_);
  if (!animate || snapDuration_ <= 0) {
    sliding_ = false;
    SetContentX(target);
    return;
  }
  sliding_ = true;
  // Starts from wherever the finger left the content, so the slide does not jump.
  slideFrom_ = c->anchoredPosition().x;
  slideTo_ = target;
  slideTime_ = 0.0f;
}

void PagedScroller::OnBeginDrag(PointerEventData& eventData) {
  // A second finger cannot take over a drag in progress.
  if (dragFinger_ >= 0 || !content()) return;
  dragFinger_ = eventData.pointerId;
  sliding_ = false;
}

void PagedScroller::OnDrag(PointerEventData& eventData) {
  if (eventData.pointerId != dragFinger_ || !content()) return;
  const float scale = ParentScaleX();
  if (std::fabs(scale) < 1e-6f) return;
  SetContentX(content_->anchoredPosition().x + eventData.delta.x / scale);
}

void PagedScroller::OnEndDrag(PointerEventData& eventData) {
  if (eventData.pointerId != dragFinger_) return;
  dragFinger_ = -1;
  const auto corners = transform().WorldCorners();
  const float viewWidth = std::fabs(corners[3].x - corners[0].x);
  const float swipe = eventData.position.x - eventData.pressPosition.x;
  // In a view 1000 wide with threshold 0.1, a swipe of -150 turns the page; -80 keeps it and
  // slides back.
  int page = currentPage_;
  // One page per swipe, whatever its length: a finger moving left shows the next page.
  if (swipe < -swipeThreshold_ * viewWidth) ++page;
  if (swipe > swipeThreshold_ * viewWidth) --page;
  GoToPage(page, true);
  // Listeners get the clamped page, even when it did not change.
  onRelease_.Invoke(currentPage_);
}

void PagedScroller::OnPointerCancel(PointerEventData& eventData) {
  if (eventData.pointerId != dragFinger_) return;
  dragFinger_ = -1;
  GoToPage(currentPage_, true);
}

void PagedScroller::Update() {
  if (!sliding_) return;
  slideTime_ += Time::deltaTime();
  // The duration may become zero during a slide, which then ends at once.
  const float t = snapDuration_ > 0 ? slideTime_ / snapDuration_ : 1.0f;
  SetContentX(Lerp(slideFrom_, slideTo_, EaseOutCubic(t)));
  if (t >= 1.0f) sliding_ = false;
}

void PagedScroller::AfterLayout() {
  if (sliding_ || dragFinger_ >= 0 || !content() || !isActiveAndEnabled()) return;
  SetContentX(ContentXFor(currentPage_));
}

void PagedScroller::OnDisable() {
  // A gesture cut short by hiding the pager leaves it on its page.
  dragFinger_ = -1;
  if (sliding_) {
    sliding_ = false;
    SetContentX(slideTo_);
  }
}

}  // namespace eng
