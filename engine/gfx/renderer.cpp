/*
 * Holds the drawing logic shared by the back ends: frame state, the clip stack and the conversion
 * from float edges to whole pixels. Rectangles, textures and text all become DrawQuad calls. A
 * frame runs from BeginFrame through drawing to EndFrame, and every change of the clip stack is
 * passed on through ApplyClip.
 */
#include "engine/gfx/renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/gfx/text_layout.h"

namespace eng {
namespace {

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x);
  const float y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.xMax(), b.xMax());
  const float y1 = std::min(a.yMax(), b.yMax());
  // Rectangles that don't meet give a zero size, never a negative one, so clips nested in an empty
  // clip stay empty.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

int PixelEdge(float edge) {
  constexpr float kLimit = 1 << 24;
  if (!(edge > -kLimit)) return -(1 << 24);  // also catches NaN
  if (edge > kLimit) return 1 << 24;
  // 2.5 gives 2, whose centre lies on the edge, and 2.6 gives 3. Quads sharing an edge round it
  // alike, so they neither overlap nor leave a gap.
  return static_cast<int>(std::ceil(edge - 0.5f));
}

QuadCorners CornersOf(const Rect& rect) {
  return {Vec2{rect.x, rect.y}, Vec2{rect.xMax(), rect.y}, Vec2{rect.xMax(), rect.yMax()},
          Vec2{rect.x, rect.yMax()}};
}

PixelRect ClipPixels(const Rect& clip) {
  const int x0 = PixelEdge(clip.x);
  const int y0 = PixelEdge(clip.y);
  const int x1 = PixelEdge(clip.xMax());
  const int y1 = PixelEdge(clip.yMax());
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void Renderer::BeginFrame(const Color& clear) {
  if (inFrame_) Log::Warning("Renderer: a frame began before the previous one ended");
  clips_.clear();
  inFrame_ = true;
  StartFrame(clear);
  ApplyClip(std::nullopt);
}

void Renderer::PushClip(const Rect& rect) {
  // Each entry is already cut by those below it, so the top alone is the clip in force.
  clips_.push_back(clips_.empty() ? rect : Intersect(clips_.back(), rect));
  ApplyClip(CurrentClip());
}

void Renderer::PopClip() {
  if (clips_.empty()) {
    Log::Error("Renderer: PopClip without a matching PushClip");
    return;
  }
  clips_.pop_back();
  ApplyClip(CurrentClip());
}

void Renderer::EndFrame() {
  if (!inFrame_) {
    Log::Warning("Renderer: EndFrame without BeginFrame");
    return;
  }
  if (!clips_.empty()) {
    Log::Warning("Renderer: the frame ended with " + std::to_string(clips_.size()) +
                 " clip(s) still pushed");
    clips_.clear();
    ApplyClip(std::nullopt);
  }
  // InFrame() is still true while the back end finishes.
  FinishFrame();
  inFrame_ = false;
}

std::optional<PixelRect> Renderer::CurrentClip() const {
  if (clips_.empty()) return std::nullopt;
  return ClipPixels(clips_.back());
}

Status Renderer::SaveScreenshot(const std::filesystem::path& path) {
  return SavePng(ReadFrame(), path);
}

void Renderer::DrawRect(const Rect& rect, const Color& color) {
  DrawQuad(nullptr, CornersOf(rect), {0, 0, 1, 1}, color);
}

void Renderer::DrawTexture(const Texture& texture, const Rect& rect, const Rect& uv,
                           const Color& tint) {
  DrawQuad(&texture, CornersOf(rect), uv, tint);
}

void Renderer::DrawText(const TextLayout& layout, const Color& color) {
  for (const GlyphQuad& quad : layout.quads) {
    DrawQuad(quad.page, CornersOf(quad.screen), quad.uv, color);
  }
}

}  // namespace eng
