// Shows a sprite: whole (simple), 9-sliced so its corners keep their size, or filled
// part way (horizontally, vertically or round). Without a sprite it is a plain rectangle
// of its colour. Named apart from the picture class `Image` of the drawing layer.
#pragma once

#include <optional>

#include "engine/core/scene_changes.h"
#include "engine/gfx/sprite.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/image_geometry.h"

namespace eng {

class ImageWidget : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };

  const Sprite* sprite() const { return sprite_ ? &*sprite_ : nullptr; }
  void SetSprite(Sprite sprite) {
    sprite_ = std::move(sprite);
    SceneChanges::Note();  // its preferred size may differ
  }
  void ClearSprite() {
    sprite_.reset();
    SceneChanges::Note();
  }

  Type type() const { return type_; }
  void SetType(Type type) { type_ = type; }
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }
  bool fillCenter() const { return fillCenter_; }
  void SetFillCenter(bool fill) { fillCenter_ = fill; }
  // Sprite pixels per canvas unit for the 9-slice corners.
  float pixelsPerUnitMultiplier() const { return pixelsPerUnit_; }
  void SetPixelsPerUnitMultiplier(float v) { ChangeField(pixelsPerUnit_, v > 0 ? v : 1.0f); }

  FillMethod fillMethod() const { return fill_.method; }
  void SetFillMethod(FillMethod method) { fill_.method = method; }
  float fillAmount() const { return fill_.amount; }
  void SetFillAmount(float amount) { fill_.amount = Clamp01(amount); }
  int fillOrigin() const { return fill_.origin; }
  void SetFillOrigin(int origin) { fill_.origin = origin; }
  void SetFillOrigin(FillOrigin origin) { fill_.origin = static_cast<int>(origin); }
  void SetFillOrigin(RadialOrigin origin) { fill_.origin = static_cast<int>(origin); }
  bool fillClockwise() const { return fill_.clockwise; }
  void SetFillClockwise(bool clockwise) { fill_.clockwise = clockwise; }

  // Resizes the rectangle to the sprite's own size.
  void SetNativeSize();

  void AppendQuads(std::vector<UiQuad>& out, const QuadContext& context) const override;
  std::optional<Vec2> PreferredSize() const override;

 private:
  std::optional<Sprite> sprite_;
  Type type_ = Type::Simple;
  bool preserveAspect_ = false;
  bool fillCenter_ = true;
  float pixelsPerUnit_ = 1.0f;
  FillSettings fill_;
};

}  // namespace eng
