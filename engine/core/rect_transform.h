// Placement of a game object as a rectangle inside its parent's rectangle.
//
// Anchors are fractions of the parent's rectangle; the pivot is the fraction of this
// rectangle that its position refers to. The anchored position is the pivot's offset from
// the anchor reference point (the anchors interpolated by the pivot). The size is the
// anchors' span of the parent plus the size delta. World positions are screen pixels with
// the origin at the bottom-left; a root object's parent rectangle is the screen.
//
// The rectangle, the matrix to the screen and the scale to the screen are kept once worked
// out, and worked out again only after this object, a parent or the screen changed: a
// change marks the object and everything below it (stopping at parts already marked).
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/affine.h"
#include "engine/core/vec.h"

namespace eng {

class GameObject;
struct Rect;

class RectTransform {
 public:
  explicit RectTransform(GameObject& owner) : owner_(&owner) {}

  GameObject& gameObject() const { return *owner_; }
  RectTransform* parent() const;

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 anchoredPosition() const { return anchoredPosition_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  Vec3 localScale() const { return localScale_; }
  float localRotation() const { return rotationDegrees_; }  // about the screen's normal

  void SetAnchorMin(Vec2 v) { Change(anchorMin_, v); }
  void SetAnchorMax(Vec2 v) { Change(anchorMax_, v); }
  void SetAnchors(Vec2 min, Vec2 max) {
    Change(anchorMin_, min);
    Change(anchorMax_, max);
  }
  void SetPivot(Vec2 v) { Change(pivot_, v); }
  void SetAnchoredPosition(Vec2 v) { Change(anchoredPosition_, v); }
  void SetSizeDelta(Vec2 v) { Change(sizeDelta_, v); }
  void SetLocalScale(Vec3 v) { Change(localScale_, v); }
  void SetLocalRotation(float degrees) { Change(rotationDegrees_, degrees); }

  // Anchors, pivot, position and size in one go; for building scenes.
  void Place(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition, Vec2 sizeDelta);
  // Fills the parent exactly.
  void Stretch();

  // The rectangle's size in local units.
  Vec2 size() const;
  // Changes the size delta so that the size becomes `size` with the current anchors.
  void SetSize(Vec2 size);
  void SetWidth(float width) { SetSize({width, size().y}); }
  void SetHeight(float height) { SetSize({size().x, height}); }
  // The rectangle in local coordinates (origin at the pivot).
  Rect rect() const;

  // The pivot's position in the parent's local coordinates (z kept as given).
  Vec3 localPosition() const;
  void SetLocalPosition(Vec3 position);

  // The pivot's position on screen, in pixels.
  Vec2 position() const;
  void SetPosition(Vec2 screenPosition);
  // Product of the local scales up to the root.
  Vec2 lossyScale() const;

  Affine2 LocalToParent() const;
  Affine2 LocalToWorld() const;
  // Lower-left, upper-left, upper-right, lower-right, on screen.
  std::array<Vec2, 4> WorldCorners() const;
  // The upright screen rectangle that holds the four corners.
  Rect ScreenBounds() const;

  // Converts a screen point into this rectangle's local coordinates (origin at the pivot).
  // False when the rectangle is squashed to nothing.
  bool ScreenPointToLocal(Vec2 screenPoint, Vec2& local) const;

  // Marks this object's placement and everything below it to be worked out again; the
  // object tree calls it when the object moves to another parent.
  void Invalidate();
  // The screen (the parent rectangle of every root) changed size, or another engine runs.
  static void ScreenChanged();

 private:
  Rect ParentRect() const;
  template <class T>
  void Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Invalidate();
  }
  void MarkStale() const;
  // Works out what is kept, parents first, unless it still holds.
  void Refresh() const;
  Rect ComputeRect() const;
  Affine2 ComputeLocalToParent() const;

  GameObject* owner_;
  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_{};
  Vec2 sizeDelta_{100.0f, 100.0f};
  Vec3 localScale_{1.0f, 1.0f, 1.0f};
  float positionZ_ = 0.0f;
  float rotationDegrees_ = 0.0f;

  mutable bool stale_ = true;
  mutable std::uint64_t epoch_ = 0;  // the screen epoch the kept values were worked out in
  mutable Vec2 rectMin_;  // rect(), kept as its corner and size
  mutable Vec2 rectSize_;
  mutable Affine2 localToWorld_;
  mutable Vec2 lossyScale_;
};

}  // namespace eng
