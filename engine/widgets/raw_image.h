// Shows a texture, or the part of it a UV rectangle picks (coordinates from 0 to 1,
// origin at the lower-left). Without a texture it is a plain rectangle of its colour.
#pragma once

#include <memory>

#include "engine/core/scene_changes.h"
#include "engine/gfx/texture.h"
#include "engine/widgets/graphic.h"

namespace eng {

struct Rect;

class RawImage : public Graphic {
 public:
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture> texture) {
    if (texture != texture_) SceneChanges::Note();  // its preferred size may differ
    texture_ = std::move(texture);
  }
  Rect uvRect() const;
  void SetUvRect(const Rect& uv);

  // Resizes the rectangle to the shown part of the texture in pixels.
  void SetNativeSize();

  void AppendQuads(std::vector<UiQuad>& out, const QuadContext& context) const override;
  std::optional<Vec2> PreferredSize() const override;

 private:
  std::shared_ptr<Texture> texture_;
  // The UV rectangle as its corner and size, so that files with a raw image need not
  // compile the rectangle's header.
  Vec2 uvMin_{0, 0};
  Vec2 uvSize_{1, 1};
};

}  // namespace eng
