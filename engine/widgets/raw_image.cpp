/*
 * Draws one textured quad over the widget's rectangle and derives its preferred size from the
 * texture and the UV size.
 */
#include "engine/widgets/raw_image.h"

#include <cmath>

#include "engine/core/rect.h"
#include "engine/core/rect_transform.h"
#include "engine/widgets/image_geometry.h"

namespace eng {

Rect RawImage::uvRect() const { return {uvMin_.x, uvMin_.y, uvSize_.x, uvSize_.y}; }

void RawImage::SetUvRect(const Rect& uv) {
  ChangeField(uvMin_, uv.min());
  ChangeField(uvSize_, uv.size());
}

// A negative UV size counts by its magnitude: 256 pixels at -0.5 prefer 128. Without a texture
// there is no preference, so SetNativeSize changes nothing.
std::optional<Vec2> RawImage::PreferredSize() const {
  if (!texture_) return std::nullopt;
  return {{texture_->Size().x * std::fabs(uvSize_.x), texture_->Size().y * std::fabs(uvSize_.y)}};
}

void RawImage::SetNativeSize() {
  if (auto size = PreferredSize()) transform().SetSize(*size);
}

void RawImage::AppendQuads(std::vector<UiQuad>& out, const QuadContext& /*context*/) const {
  AppendSimpleQuads(out, transform().rect(), uvRect(), drawColor(), texture_.get());
}

}  // namespace eng
