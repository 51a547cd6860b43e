// Shows a sprite: whole (simple), 9-sliced so its corners keep their size, or filled
// part way (horizontally, vertically or round). Without a sprite it is a plain rectangle
// of its colour. Named apart from the picture class `Image` of the drawing layer.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/scene_changes.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/image_geometry.h"

namespace eng {

struct Sprite;

class ImageWidget : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };

  ImageWidget();
  ~ImageWidget() override;

  const Sprite* sprite() const { return sprite_.get(); }
  void SetSprite(Sprite sprite);
  void ClearSprite();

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

  // Drawn on whole screen pixels and never thinner than one: for hairlines such as grid
  // lines, which would vanish between pixel centres at small scales.
  bool snapToPixels() const { return snapToPixels_; }
  void SetSnapToPixels(bool snap) { snapToPixels_ = snap; }

  // Resizes the rectangle to the sprite's own size.
  void SetNativeSize();

  void AppendQuads(std::vector<UiQuad>& out, const QuadContext& context) const override;
  std::optional<Vec2> PreferredSize() const override;

 private:
  void AppendOwnQuads(std::vector<UiQuad>& out, const QuadContext& context) const;

  // Held apart so that the files with an image widget need not compile the sprite's types.
  std::unique_ptr<Sprite> sprite_;
  Type type_ = Type::Simple;
  bool preserveAspect_ = false;
  bool fillCenter_ = true;
  float pixelsPerUnit_ = 1.0f;
  bool snapToPixels_ = false;
  FillSettings fill_;
};

}  // namespace eng
