/*
 * Derives a picture's natural size from the part of the texture it shows, and hands that same part
 * to its quads.
 */
#include "engine/widgets/raw_image.h"

#include <cmath>

#include "engine/core/rect_transform.h"
#include "engine/widgets/image_geometry.h"

namespace eng {

std::optional<Vec2> RawImage::PreferredSize() const {
  if (!texture_) return std::nullopt;
  // Mirrored, negative UV extents still give a positive size: 256 pixels at -0.5 gives 128.
  return {{texture_->Size().x * std::fabs(uvRect_.width),
           texture_->Size().y * std::fabs(uvRect_.height)}};
}

void RawImage::SetNativeSize() {
  if (auto size = PreferredSize()) transform().SetSize(*size);
}

void RawImage::AppendQuads(std::vector<UiQuad>& out, const QuadContext& /*context*/) const {
  AppendSimpleQuads(out, transform().rect(), uvRect_, drawColor(), texture_.get());
}

}  // namespace eng
