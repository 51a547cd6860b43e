/*
 * Turns an image's sprite, fill and aspect settings into quads in local units. AppendQuads lets
 * AppendOwnQuads pick the geometry by type, then marks the new quads for pixel snapping. Changing
 * the sprite notes a scene change, because PreferredSize, which SetNativeSize also relies on,
 * derives from it.
 */
#include "engine/widgets/image_widget.h"

#include <algorithm>
#include <cmath>

#include "engine/core/rect.h"
#include "engine/core/rect_transform.h"
#include "engine/core/scene_changes.h"
#include "engine/gfx/sprite.h"
#include "engine/widgets/ui_quad.h"

namespace eng {

ImageWidget::ImageWidget() = default;
ImageWidget::~ImageWidget() = default;

void ImageWidget::SetSprite(Sprite sprite) {
  if (sprite_)
    *sprite_ = std::move(sprite);
  else
    sprite_ = std::make_unique<Sprite>(std::move(sprite));
  SceneChanges::Note();  // its preferred size may differ
}

void ImageWidget::ClearSprite() {
  sprite_.reset();
  SceneChanges::Note();
}

void ImageWidget::SetNativeSize() {
  // Without a sprite there is no preferred size, and the rectangle stays as it is.
  if (auto size = PreferredSize()) transform().SetSize(*size);
}

std::optional<Vec2> ImageWidget::PreferredSize() const {
  if (!sprite_) return std::nullopt;
  // The setter keeps the divisor above zero; 64 pixels at 2 per unit give 32 units.
  return sprite_->rect.size() / pixelsPerUnit_;
}

void ImageWidget::AppendQuads(std::vector<UiQuad>& out, const QuadContext& context) const {
  // The list may already hold other quads, so only those from this index on are marked.
  const std::size_t first = out.size();
  AppendOwnQuads(out, context);
  if (!snapToPixels_) return;
  for (std::size_t i = first; i < out.size(); ++i) out[i].snapToPixels = true;
}

void ImageWidget::AppendOwnQuads(std::vector<UiQuad>& out, const QuadContext& /*context*/) const {
  const Rect area = transform().rect();
  const Color color = drawColor();
  const Texture* texture = sprite_ ? sprite_->texture.get() : nullptr;
  const Rect uv = sprite_ ? sprite_->Uv() : Rect{0, 0, 1, 1};
  const auto fitted = [&] {
    return preserveAspect_ && sprite_ ? PreserveAspectRect(area, sprite_->rect.size(), transform().pivot())
                                      : area;
  };
  switch (type_) {
    case Type::Simple:
      AppendSimpleQuads(out, fitted(), uv, color, texture);
      return;
    case Type::Sliced:
      // Without a border there is nothing to slice, so one quad stretches over the area;
      // preserveAspect has no effect on this type.
      if (sprite_ && !sprite_->border.IsZero()) {
        AppendSlicedQuads(out, area, *sprite_, color, 1.0f / pixelsPerUnit_, fillCenter_);
      } else {
        AppendSimpleQuads(out, area, uv, color, texture);
      }
      return;
    case Type::Filled: {
      FillSettings fill = fill_;
      // About one strip per two screen pixels across half the picture, within bounds.
      const float halfWidth = area.width * 0.5f * std::fabs(transform().lossyScale().x);
      // A width of 200 at scale 1 gives a half of 100 and 50 strips; 300 would give 75, cut to 64.
      fill.radialStrips = std::clamp(static_cast<int>(std::ceil(halfWidth / 2.0f)), 4, 64);
      AppendFilledQuads(out, fitted(), uv, color, texture, fill);
      return;
    }
  }
}

}  // namespace eng
