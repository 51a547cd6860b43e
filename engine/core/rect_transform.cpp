/*
 * Works out a rectangle from its parent's on demand and keeps the result. Setters store a field
 * through Change, which marks the object and its descendants stale; rect(), LocalToWorld() and
 * lossyScale() go through Refresh, which recomputes only when the object is stale or the screen
 * has changed since. That work climbs through ParentRect to the root, whose parent rectangle is
 * the screen. Local positions and LocalToParent() are not kept but computed on each call.
 */
#include "engine/core/rect_transform.h"

#include <algorithm>
#include <atomic>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/rect.h"
#include "engine/core/scene_changes.h"

namespace eng {
namespace {

// Counts the screen's changes; each transform keeps the count its values were worked out at.
std::atomic<std::uint64_t> screenEpoch{0};

}  // namespace

// Marks no object; Refresh notices that its kept count differs from this one.
void RectTransform::ScreenChanged() { screenEpoch.fetch_add(1, std::memory_order_relaxed); }

RectTransform* RectTransform::parent() const {
  GameObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

void RectTransform::Place(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition,
                          Vec2 sizeDelta) {
  Change(anchorMin_, anchorMin);
  Change(anchorMax_, anchorMax);
  Change(pivot_, pivot);
  Change(anchoredPosition_, anchoredPosition);
  Change(sizeDelta_, sizeDelta);
}

void RectTransform::Invalidate() {
  SceneChanges::Note();
  MarkStale();
}

void RectTransform::MarkStale() const {
  // Whatever is already marked has everything below it marked too.
  if (stale_) return;
  stale_ = true;
  for (const auto& child : owner_->children()) child->transform().MarkStale();
}

void RectTransform::Refresh() const {
  // Read once and stored at the end, so a screen change in between leaves an older count and the
  // next read works everything out again.
  const std::uint64_t epoch = screenEpoch.load(std::memory_order_relaxed);
  if (!stale_ && epoch_ == epoch) return;
  const RectTransform* p = parent();
  // Reads the parent's rect(), which refreshes the parent first. So no object turns fresh under a
  // stale parent, which is what lets MarkStale stop at an object already marked.
  const Rect r = ComputeRect();
  rectMin_ = r.min();
  rectSize_ = r.size();
  const Affine2 local = ComputeLocalToParent();
  const Vec2 scale{localScale_.x, localScale_.y};
  localToWorld_ = p ? p->LocalToWorld() * local : local;
  lossyScale_ = p ? Vec2::Scale(scale, p->lossyScale()) : scale;
  stale_ = false;
  epoch_ = epoch;
}

void RectTransform::Stretch() { Place({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}); }

Rect RectTransform::ParentRect() const {
  if (RectTransform* p = parent()) return p->rect();
  // With no engine running the screen counts as 0 by 0, so a root's size is then its size delta
  // alone.
  const Vec2 screen = Engine::HasCurrent() ? Engine::Current().ScreenSize() : Vec2{0, 0};
  return {0, 0, screen.x, screen.y};
}

Vec2 RectTransform::size() const {
  const Rect r = rect();
  return {r.width, r.height};
}

void RectTransform::SetSize(Vec2 s) {
  const Rect pr = ParentRect();
  // The inverse of ComputeRect: with anchors 0 to 1 in a parent 800 wide, a width of 600 gives a
  // delta of -200.
  Change(sizeDelta_, Vec2{s.x - (anchorMax_.x - anchorMin_.x) * pr.width,
                          s.y - (anchorMax_.y - anchorMin_.y) * pr.height});
}

Rect RectTransform::rect() const {
  Refresh();
  return {rectMin_.x, rectMin_.y, rectSize_.x, rectSize_.y};
}

Rect RectTransform::ComputeRect() const {
  const Rect pr = ParentRect();
  const Vec2 s{(anchorMax_.x - anchorMin_.x) * pr.width + sizeDelta_.x,
               (anchorMax_.y - anchorMin_.y) * pr.height + sizeDelta_.y};
  // The pivot is the local origin, so a width of 600 with pivot 0.5 runs from x -300 to 300.
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

namespace {
// The anchor reference point in the parent's local coordinates.
Vec2 AnchorReference(const Rect& pr, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot) {
  // Anchors 0.25 and 0.75 with pivot 0.5 give 0.5; in a parent from x -400, 800 wide, that is x 0.
  const Vec2 t{Lerp(anchorMin.x, anchorMax.x, pivot.x), Lerp(anchorMin.y, anchorMax.y, pivot.y)};
  return {pr.x + t.x * pr.width, pr.y + t.y * pr.height};
}
}  // namespace

Vec3 RectTransform::localPosition() const {
  const Vec2 ref = AnchorReference(ParentRect(), anchorMin_, anchorMax_, pivot_);
  return {ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, positionZ_};
}

void RectTransform::SetLocalPosition(Vec3 p) {
  const Vec2 ref = AnchorReference(ParentRect(), anchorMin_, anchorMax_, pivot_);
  Change(anchoredPosition_, Vec2{p.x - ref.x, p.y - ref.y});
  positionZ_ = p.z;  // kept for callers; it moves nothing on screen
}

Affine2 RectTransform::ComputeLocalToParent() const {
  const Vec3 lp = localPosition();
  // The rightmost factor applies first: scale, then turn, both about the pivot, then move into the
  // parent.
  return Affine2::Translation(lp.xy()) * Affine2::Rotation(rotationDegrees_) *
         Affine2::Scaling({localScale_.x, localScale_.y});
}

Affine2 RectTransform::LocalToParent() const { return ComputeLocalToParent(); }

Affine2 RectTransform::LocalToWorld() const {
  Refresh();
  return localToWorld_;
}

Vec2 RectTransform::position() const { return LocalToWorld().Apply({0, 0}); }

void RectTransform::SetPosition(Vec2 screenPosition) {
  Vec2 inParent = screenPosition;
  if (RectTransform* p = parent()) {
    auto inv = p->LocalToWorld().Inverse();
    if (!inv) return;  // a squashed parent has no inside to move into
    inParent = inv->Apply(screenPosition);
  }
  SetLocalPosition({inParent.x, inParent.y, positionZ_});
}

Vec2 RectTransform::lossyScale() const {
  Refresh();
  return lossyScale_;
}

std::array<Vec2, 4> RectTransform::WorldCorners() const {
  const Rect r = rect();
  const Affine2 m = LocalToWorld();
  return {m.Apply({r.x, r.y}), m.Apply({r.x, r.yMax()}), m.Apply({r.xMax(), r.yMax()}),
          m.Apply({r.xMax(), r.y})};
}

Rect RectTransform::ScreenBounds() const {
  return BoundsOfCorners(WorldCorners());
}

bool RectTransform::ScreenPointToLocal(Vec2 screenPoint, Vec2& local) const {
  auto inv = LocalToWorld().Inverse();
  // On failure `local` keeps the value the caller gave it.
  if (!inv) return false;
  local = inv->Apply(screenPoint);
  return true;
}

}  // namespace eng
