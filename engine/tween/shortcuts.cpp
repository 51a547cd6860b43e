/*
 * Builds each tween from a getter, a setter and an end value, then ties it to a lifetime token.
 * The lambdas hold raw pointers and do not keep the object alive, so SetTarget is what guards
 * them: a new shortcut must set it too. Single-axis versions write back the other axis as it
 * stands at that moment.
 */
#include "engine/tween/shortcuts.h"

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/graphic.h"

namespace eng::Tweens {
namespace {

// A transform's tweens follow its game object's lifetime, whereas the graphic tweens below use the
// graphic's own.
LifetimeToken LifetimeOf(RectTransform& transform) { return transform.gameObject().Lifetime(); }

}  // namespace

Tween ScaleTo(RectTransform& transform, Vec3 end, float duration) {
  // The lambdas outlive this call, so they capture a pointer by value rather than the reference
  // parameter.
  RectTransform* t = &transform;
  return To([t] { return t->localScale(); }, [t](Vec3 s) { t->SetLocalScale(s); }, end, duration)
      .SetTarget(LifetimeOf(transform));
}

Tween ScaleTo(RectTransform& transform, float end, float duration) {
  return ScaleTo(transform, Vec3{end, end, end}, duration);
}

Tween ScaleXTo(RectTransform& transform, float end, float duration) {
  RectTransform* t = &transform;
  return To([t] { return t->localScale().x; },
            [t](float x) {
              // The scale is read afresh at each write, so an x tween and a y tween can run
              // together on one transform; a scale saved at the start would undo the other's
              // progress.
              Vec3 s = t->localScale();
              s.x = x;
              t->SetLocalScale(s);
            },
            end, duration)
      .SetTarget(LifetimeOf(transform));
}

Tween ScaleYTo(RectTransform& transform, float end, float duration) {
  RectTransform* t = &transform;
  return To([t] { return t->localScale().y; },
            [t](float y) {
              // Only y is replaced, so x and z keep whatever other tweens have given them
              // meanwhile.
              Vec3 s = t->localScale();
              s.y = y;
              t->SetLocalScale(s);
            },
            end, duration)
      .SetTarget(LifetimeOf(transform));
}

Tween AnchorPosTo(RectTransform& transform, Vec2 end, float duration) {
  RectTransform* t = &transform;
  return To([t] { return t->anchoredPosition(); }, [t](Vec2 p) { t->SetAnchoredPosition(p); },
            end, duration)
      .SetTarget(LifetimeOf(transform));
}

// The setter rereads y each time, so this can run beside AnchorPosYTo, but a simultaneous
// AnchorPosTo writes both axes and would compete for x.
Tween AnchorPosXTo(RectTransform& transform, float end, float duration) {
  RectTransform* t = &transform;
  return To([t] { return t->anchoredPosition().x; },
            [t](float x) { t->SetAnchoredPosition({x, t->anchoredPosition().y}); }, end, duration)
      .SetTarget(LifetimeOf(transform));
}

Tween AnchorPosYTo(RectTransform& transform, float end, float duration) {
  RectTransform* t = &transform;
  return To([t] { return t->anchoredPosition().y; },
            [t](float y) { t->SetAnchoredPosition({t->anchoredPosition().x, y}); }, end, duration)
      .SetTarget(LifetimeOf(transform));
}

// Reads and writes position() instead of the anchored position, so both the start and the end are
// in screen space.
Tween MoveTo(RectTransform& transform, Vec2 screenEnd, float duration) {
  RectTransform* t = &transform;
  return To([t] { return t->position(); }, [t](Vec2 p) { t->SetPosition(p); }, screenEnd,
            duration)
      .SetTarget(LifetimeOf(transform));
}

// Writes all four channels, so alongside a FadeTo on the same graphic the alpha is whatever was
// written last.
Tween ColorTo(Graphic& graphic, Color end, float duration) {
  Graphic* g = &graphic;
  return To([g] { return g->color(); }, [g](Color c) { g->SetColor(c); }, end, duration)
      .SetTarget(graphic.Lifetime());
}

// Passes the whole colour through the getter and setter, because the graphic is set by colour;
// AlphaTo takes just the end alpha.
Tween FadeTo(Graphic& graphic, float endAlpha, float duration) {
  Graphic* g = &graphic;
  return AlphaTo([g] { return g->color(); }, [g](Color c) { g->SetColor(c); }, endAlpha,
                 duration)
      .SetTarget(graphic.Lifetime());
}

}  // namespace eng::Tweens
