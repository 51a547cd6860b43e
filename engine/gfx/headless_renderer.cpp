// The headless renderer: SDL's software renderer on an ARGB surface in memory, for tests,
// scripts and screenshots without a display.
#include <SDL.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/gfx/renderer.h"
#include "engine/gfx/sdl_renderer_base.h"
#include "engine/gfx/software_quad.h"

namespace eng {
namespace {

constexpr int kMaxOutputSide = 16384;

class HeadlessRenderer final : public SdlRendererBase {
 public:
  HeadlessRenderer(SDL_Renderer* renderer, SDL_Surface* surface)
      : SdlRendererBase(renderer, true), surface_(surface) {
    height_ = surface_->h;
  }
  ~HeadlessRenderer() override {
    Shutdown();  // the renderer draws into the surface, so it goes first
    SDL_FreeSurface(surface_);
  }

  OutputSize Size() const override { return {surface_->w, surface_->h}; }
  void DrawQuad(const Texture* texture, const QuadCorners& corners, const Rect& uv, const Color& tint) override;
  Image ReadFrame() override {
    ClearIfPending();
    return ReadTarget(surface_->w, surface_->h);
  }

 protected:
  // The clear waits for the first draw: a page whose first quad is an opaque fill of the
  // whole frame (most pages' backdrop) would only paint every pixel twice.
  void StartFrame(const Color& clear) override { pendingClear_ = ToSdlColor(clear); }
  void FinishFrame() override {
    ClearIfPending();
    SDL_RenderPresent(renderer_);
    ReleaseDeadTextures();
  }

 private:
  void ClearIfPending() {
    if (!pendingClear_) return;
    const SDL_Color c = *pendingClear_;
    pendingClear_.reset();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
  }
  // An unclipped, opaque, untextured quad over every pixel hides whatever was below it.
  bool HidesTheFrame(const Texture* texture, const QuadCorners& corners, const Color& tint) const {
    if (texture || ToSdlColor(tint).a != 255 || CurrentClip() || !IsAxisAligned(corners)) return false;
    const float x0 = std::min(corners[0].x, corners[1].x), x1 = std::max(corners[0].x, corners[1].x);
    const float y0 = std::min(corners[0].y, corners[3].y), y1 = std::max(corners[0].y, corners[3].y);
    return x0 <= 0.0f && y0 <= 0.0f && x1 >= static_cast<float>(surface_->w) && y1 >= static_cast<float>(surface_->h);
  }

  SDL_Surface* surface_;  // owned
  std::optional<SDL_Color> pendingClear_;
};

void HeadlessRenderer::DrawQuad(const Texture* texture, const QuadCorners& corners, const Rect& uv,
                                const Color& tint) {
  CheckInFrame();
  if (OutsideView(corners)) return;
  if (pendingClear_ && HidesTheFrame(texture, corners, tint)) pendingClear_.reset();
  ClearIfPending();
  GpuTexture* gpu = texture ? Prepare(*texture) : nullptr;
  if (texture && !gpu) return;
  // SDL's software renderer samples turned quads up to a texel off and copies upright ones
  // with truncated edges. Upright quads go through its scaled blits with edges rounded
  // here (they honour the filter mode); turned quads and texture coordinates beyond the
  // edges (which SDL would crop rather than clamp, unlike a GPU) are drawn by our own code.
  if (IsAxisAligned(corners) && (!texture || WithinTexture(uv))) {
    DrawAlignedSoftware(gpu ? gpu->handle : nullptr, texture, corners, uv, ToSdlColor(tint));
    return;
  }
  SDL_RenderFlush(renderer_);
  // The surface is 32-bit ARGB, rows 4-byte aligned.
  const PixelTarget target{static_cast<std::uint32_t*>(surface_->pixels), surface_->w, surface_->h,
                           surface_->pitch / 4};
  DrawSoftwareQuad(target, clip_.value_or(PixelRect{0, 0, surface_->w, surface_->h}), corners,
                   gpu ? &gpu->uploaded : nullptr, texture ? texture->Filter() : FilterMode::Point, uv, tint);
}

}  // namespace

Result<std::unique_ptr<Renderer>> CreateHeadlessRenderer(int width, int height) {
  if (width <= 0 || height <= 0 || width > kMaxOutputSide || height > kMaxOutputSide) {
    return Error{"headless output of " + std::to_string(width) + " x " + std::to_string(height) +
                 " pixels; each side must be from 1 to " + std::to_string(kMaxOutputSide)};
  }
  // ARGB8888 is the target SDL's software blitters have fast paths for.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return Error{SdlError("cannot create the headless frame")};
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    const std::string why = SdlError("cannot create the software renderer");
    SDL_FreeSurface(surface);
    return Error{why};
  }
  return std::unique_ptr<Renderer>(std::make_unique<HeadlessRenderer>(renderer, surface));
}

}  // namespace eng
