// The headless renderer: SDL's software renderer on an ARGB surface in memory, for tests,
// scripts and screenshots without a display.
//
// A headless frame is only ever looked at through ReadFrame, so quads are recorded as they
// are drawn and painted when the frame is read: a scripted run that animates for minutes
// and takes a few pictures paints a few frames. Textures are uploaded as they are drawn;
// a texture that changes after quads of this frame used it has those quads painted first,
// so every quad shows the pixels its texture had when it was drawn.
#include <SDL.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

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
  // Inside a frame: what was drawn so far; between frames: the last finished one.
  Image ReadFrame() override {
    PaintRecorded();
    return ReadTarget(surface_->w, surface_->h);
  }

 protected:
  void StartFrame(const Color& clear) override {
    frame_ = Frame{clear, {}, 0, false};
    unpaintedTextures_.clear();
    // Nothing recorded refers to the copies of textures that died since the last frame.
    ReleaseDeadTextures();
  }
  void FinishFrame() override {}
  // The clip is recorded with each quad and given to SDL when the quad is painted.
  void ApplyClip(const std::optional<PixelRect>& clip) override { clip_ = clip; }

 private:
  struct RecordedQuad {
    const GpuTexture* gpu = nullptr;  // null for a plain fill
    QuadCorners corners;
    Rect uv;
    Color tint;
    std::optional<PixelRect> clip;
  };
  struct Frame {
    Color clear;
    std::vector<RecordedQuad> quads;
    std::size_t painted = 0;  // quads already on the surface
    bool cleared = false;     // or hidden by an opaque quad over the whole frame
  };

  void PaintRecorded();
  void PaintQuad(const RecordedQuad& quad);
  void Clear(const Color& clear);
  void SetSdlClip(const std::optional<PixelRect>& clip);
  // An unclipped, opaque, untextured quad over every pixel hides whatever was below it.
  bool HidesTheFrame(const RecordedQuad& quad) const {
    if (quad.gpu || ToSdlColor(quad.tint).a != 255 || quad.clip || !IsAxisAligned(quad.corners)) return false;
    const QuadCorners& c = quad.corners;
    const float x0 = std::min(c[0].x, c[1].x), x1 = std::max(c[0].x, c[1].x);
    const float y0 = std::min(c[0].y, c[3].y), y1 = std::max(c[0].y, c[3].y);
    return x0 <= 0.0f && y0 <= 0.0f && x1 >= static_cast<float>(surface_->w) && y1 >= static_cast<float>(surface_->h);
  }

  SDL_Surface* surface_;  // owned
  std::optional<Frame> frame_;  // the frame being drawn, or the last finished one
  std::unordered_set<const GpuTexture*> unpaintedTextures_;  // used by quads not yet painted
  std::optional<PixelRect> sdlClip_;  // the clip SDL paints with (clip_ is the one drawn with)
};

void HeadlessRenderer::DrawQuad(const Texture* texture, const QuadCorners& corners, const Rect& uv,
                                const Color& tint) {
  CheckInFrame();
  if (!frame_ || !InFrame() || OutsideView(corners)) return;
  if (texture && !unpaintedTextures_.empty() && CopyIsStale(*texture)) PaintRecorded();
  const GpuTexture* gpu = texture ? Prepare(*texture) : nullptr;
  if (texture && !gpu) return;
  frame_->quads.push_back({gpu, corners, uv, tint, clip_});
  if (gpu) unpaintedTextures_.insert(gpu);
}

void HeadlessRenderer::PaintRecorded() {
  if (!frame_) return;
  Frame& frame = *frame_;
  for (; frame.painted < frame.quads.size(); ++frame.painted) {
    const RecordedQuad& quad = frame.quads[frame.painted];
    // The clear waits for the first quad: a page whose first quad is an opaque fill of
    // the whole frame (most pages' backdrop) would only paint every pixel twice.
    if (!frame.cleared && !HidesTheFrame(quad)) Clear(frame.clear);
    frame.cleared = true;
    PaintQuad(quad);
  }
  if (!frame.cleared) Clear(frame.clear);
  frame.cleared = true;
  unpaintedTextures_.clear();
  SDL_RenderFlush(renderer_);
}

void HeadlessRenderer::PaintQuad(const RecordedQuad& quad) {
  SetSdlClip(quad.clip);
  // SDL's software renderer samples turned quads up to a texel off and copies upright ones
  // with truncated edges. Upright quads go through its scaled blits with edges rounded
  // here (they honour the filter mode); turned quads and texture coordinates beyond the
  // edges (which SDL would crop rather than clamp, unlike a GPU) are drawn by our own code.
  if (IsAxisAligned(quad.corners) && (!quad.gpu || WithinTexture(quad.uv))) {
    DrawAlignedSoftware(quad.gpu, quad.corners, quad.uv, ToSdlColor(quad.tint));
    return;
  }
  SDL_RenderFlush(renderer_);
  // The surface is 32-bit ARGB, rows 4-byte aligned.
  const PixelTarget target{static_cast<std::uint32_t*>(surface_->pixels), surface_->w, surface_->h,
                           surface_->pitch / 4};
  DrawSoftwareQuad(target, quad.clip.value_or(PixelRect{0, 0, surface_->w, surface_->h}), quad.corners,
                   quad.gpu ? &quad.gpu->uploaded : nullptr, quad.gpu ? quad.gpu->filter : FilterMode::Point,
                   quad.uv, quad.tint);
}

void HeadlessRenderer::Clear(const Color& clear) {
  SetSdlClip(std::nullopt);
  const SDL_Color c = ToSdlColor(clear);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
}

void HeadlessRenderer::SetSdlClip(const std::optional<PixelRect>& clip) {
  if (clip == sdlClip_) return;
  const std::optional<PixelRect> drawingClip = clip_;
  SdlRendererBase::ApplyClip(clip);
  clip_ = drawingClip;
  sdlClip_ = clip;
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
