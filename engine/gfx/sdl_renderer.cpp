// Both renderers on SDL_Renderer: a software one on an SDL_Surface for
// headless runs, and one for a window. This file is the one place where the
// engine's bottom-left screen space and its bottom-left texture coordinates
// become SDL's top-left ones.
#include "engine/gfx/sdl_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/log.h"
#include "engine/gfx/software_quad.h"

namespace eng {
namespace {

// Largest side CreateHeadlessRenderer accepts, in pixels.
constexpr int kMaxOutputSide = 16384;

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); }

SDL_Color ToSdlColor(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

// Upright, possibly mirrored: the picture's bottom edge runs along x.
bool IsAxisAligned(const QuadCorners& c) {
  // The comparisons are exact on purpose: CornersOf repeats the same floats for shared edges,
  // while a quad even slightly turned must not be drawn as an upright blit.
  return c[0].y == c[1].y && c[2].y == c[3].y && c[0].x == c[3].x && c[1].x == c[2].x;
}

// A quarter or three-quarter turn: the outline is a screen rectangle, the
// picture is not upright.
bool IsQuarterTurned(const QuadCorners& c) {
  return c[0].x == c[1].x && c[2].x == c[3].x && c[0].y == c[3].y && c[1].y == c[2].y;
}

bool WithinTexture(const Rect& uv) {
  // Both ends are tested because a mirrored uv has a negative size, which puts xMax() or yMax() on
  // the low side. NaN fails both comparisons and counts as outside.
  const auto inside = [](float v) { return v >= 0.0f && v <= 1.0f; };
  return inside(uv.x) && inside(uv.xMax()) && inside(uv.y) && inside(uv.yMax());
}

// Reads SDL's current error text, so call it right after the failing call, before another SDL call
// can replace it.
std::string SdlError(const std::string& what) { return what + ": " + SDL_GetError(); }

// Draws quads by one of three routes chosen in DrawQuad: SDL blits for upright quads on a software
// driver, direct writes into the headless surface for the other headless quads, and a vertex batch
// for the rest. The first two flush the batch before drawing, so quads keep the order they were
// issued in. Textures are uploaded on first use and kept by id until their owner is gone.
class SdlRenderer final : public Renderer {
 public:
  // A headless renderer passes a surface and no window, a window renderer the reverse; `surface_`
  // and `window_` then tell the two modes apart. If SDL gives no information, the flags stay false
  // and no frame target is used.
  SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Window* window)
      : renderer_(renderer), surface_(surface), window_(window) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
      backendName_ = info.name ? info.name : "unknown";
      software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
      useFrameTarget_ = window_ && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Gives the y flip a real height even for calls made before the first frame.
    height_ = Size().height;
  }

  ~SdlRenderer() override {
    // Textures go before the renderer they belong to, as destroying it would invalidate their
    // handles. The surface goes last because the renderer draws into it.
    for (auto& [id, gpu] : textures_) SDL_DestroyTexture(gpu.handle);
    if (frameTarget_) SDL_DestroyTexture(frameTarget_);
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }

  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  OutputSize Size() const override {
    if (surface_) return {surface_->w, surface_->h};
    int width = 0, height = 0;
    // While a render target is set, SDL reports that target's size, not the window's.
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return {width, height};
  }

  std::string BackendName() const override { return backendName_; }
  void DrawQuad(const Texture* texture, const QuadCorners& corners, const Rect& uv,
                const Color& tint) override;
  Image ReadFrame() override;

 protected:
  void StartFrame(const Color& clear) override;
  void FinishFrame() override;
  void ApplyClip(const std::optional<PixelRect>& clip) override;

 private:
  // SDL's copy of one Texture, with the size, version and filter it was last given, so that
  // Prepare can tell what has changed.
  struct GpuTexture {
    SDL_Texture* handle = nullptr;
    // Tells ReleaseDeadTextures whether the engine's texture still exists.
    LifetimeToken alive;
    std::uint64_t version = 0;
    int width = 0;
    int height = 0;
    FilterMode filter = FilterMode::Bilinear;
    // Headless only: the pixels as uploaded, for quads drawn in our own code.
    Image uploaded;
  };

  // The returned pointer leads into `textures_`. Adding entries doesn't move it, but erasing its
  // entry, as ReleaseDeadTextures may at the end of a frame, ends its life.
  GpuTexture* Prepare(const Texture& texture);
  void Flush();
  void DrawAlignedSoftware(SDL_Texture* handle, const Texture* texture,
                           const QuadCorners& corners, const Rect& uv, SDL_Color tint);
  void ReleaseDeadTextures();
  bool EnsureFrameTarget();
  bool OutsideView(const QuadCorners& corners) const;

  SDL_Renderer* renderer_;
  SDL_Surface* surface_;  // owned, headless only
  SDL_Window* window_;    // not owned
  std::string backendName_ = "unknown";
  bool software_ = false;
  bool useFrameTarget_ = false;
  // The window's frame is drawn here and then copied out, since a back buffer's contents can't be
  // relied on after presenting. ReadFrame uses it between frames.
  SDL_Texture* frameTarget_ = nullptr;
  OutputSize frameTargetSize_;
  int height_ = 0;  // output height of the current frame, for the y flip
  // Kept beside SDL's own clip rectangle for OutsideView and for pixels written directly to the
  // surface.
  std::optional<PixelRect> clip_;
  std::unordered_map<std::uint64_t, GpuTexture> textures_;
  // Ids whose creation failure has been logged. This silences repeats only; creation is tried
  // again at each draw.
  std::unordered_set<std::uint64_t> failedTextures_;
  // Quads waiting for Flush, all sharing `batchTexture_` and `batchOpaqueFill_`.
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  SDL_Texture* batchTexture_ = nullptr;
  bool batchOpaqueFill_ = false;  // plain opaque quads, drawn without blending
  bool warnedOutsideFrame_ = false;
};

void SdlRenderer::StartFrame(const Color& clear) {
  // A window may have been resized since the last frame. BeginFrame applies the clip after this,
  // and that flip needs the new height.
  height_ = Size().height;
  if (useFrameTarget_ && EnsureFrameTarget()) SDL_SetRenderTarget(renderer_, frameTarget_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  const SDL_Color c = ToSdlColor(clear);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
}

void SdlRenderer::FinishFrame() {
  // Waiting quads must reach the frame target before the window becomes the target again.
  Flush();
  if (useFrameTarget_ && frameTarget_) {
    SDL_SetRenderTarget(renderer_, nullptr);
    // The copy has to cover the whole window, whatever clip is set.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, frameTarget_, nullptr, nullptr);
  }
  SDL_RenderPresent(renderer_);
  ReleaseDeadTextures();
}

void SdlRenderer::ApplyClip(const std::optional<PixelRect>& clip) {
  // Waiting quads were issued under the old clip and must be drawn with it. The new rectangle is
  // then flipped: in an output 100 high, a clip at y 10 with height 20 starts at SDL row 100 - 30
  // = 70.
  Flush();
  clip_ = clip;
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // Empty clips are enforced by DrawQuad, as SDL takes an empty rectangle
  // to mean "no clipping".
  const SDL_Rect rect{clip->x, height_ - clip->yMax(), clip->width, clip->height};
  SDL_RenderSetClipRect(renderer_, &rect);
}

bool SdlRenderer::EnsureFrameTarget() {
  const OutputSize size = Size();
  // The texture is kept from frame to frame and replaced only when the output size changes.
  if (frameTarget_ && size == frameTargetSize_) return true;
  if (frameTarget_) SDL_DestroyTexture(frameTarget_);
  frameTarget_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   size.width, size.height);
  frameTargetSize_ = size;
  if (!frameTarget_) {
    Log::Warning(SdlError("Renderer: no off-screen frame target, drawing to the window"));
    // After one failure the renderer draws straight to the window for the rest of its life,
    // instead of failing again each frame.
    useFrameTarget_ = false;
    return false;
  }
  // The finished frame replaces the window's contents; blending would mix them wherever the
  // frame's alpha is below 255.
  SDL_SetTextureBlendMode(frameTarget_, SDL_BLENDMODE_NONE);
  return true;
}

// Brings SDL's copy of a texture up to date and returns it, or null when the texture is empty or
// can't be created. Before touching a texture that waiting quads use, it flushes, so those quads
// are drawn with the pixels and filter they were issued with.
SdlRenderer::GpuTexture* SdlRenderer::Prepare(const Texture& texture) {
  if (texture.Width() == 0 || texture.Height() == 0) return nullptr;
  GpuTexture& gpu = textures_[texture.Id()];
  if (gpu.handle && (gpu.width != texture.Width() || gpu.height != texture.Height())) {
    // The waiting vertices still need this handle, so they are drawn before it is destroyed.
    if (batchTexture_ == gpu.handle) Flush();
    SDL_DestroyTexture(gpu.handle);
    gpu = {};
  }
  if (!gpu.handle) {
    gpu.handle = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                   texture.Width(), texture.Height());
    if (!gpu.handle) {
      if (failedTextures_.insert(texture.Id()).second) {
        Log::Error(SdlError("Renderer: cannot create a " + std::to_string(texture.Width()) + " x " +
                            std::to_string(texture.Height()) + " texture"));
      }
      // Erasing leaves no entry without a handle behind. It also ends the life of `gpu`, so
      // nothing may use that reference afterwards.
      textures_.erase(texture.Id());
      return nullptr;
    }
    gpu.alive = texture.Token();
    gpu.width = texture.Width();
    gpu.height = texture.Height();
    SDL_SetTextureBlendMode(gpu.handle, SDL_BLENDMODE_BLEND);
    gpu.filter = texture.Filter();
    SDL_SetTextureScaleMode(gpu.handle, gpu.filter == FilterMode::Point ? SDL_ScaleModeNearest
                                                                        : SDL_ScaleModeLinear);
  }
  if (gpu.version != texture.ContentVersion()) {
    if (batchTexture_ == gpu.handle) Flush();
    SDL_UpdateTexture(gpu.handle, nullptr, texture.Pixels().Data(), texture.Width() * 4);
    // DrawSoftwareQuad samples an Image, not an SDL texture, so headless runs keep the pixels as
    // well.
    if (surface_) gpu.uploaded = texture.Pixels();
    gpu.version = texture.ContentVersion();
    texture.NoteGpuUpload();
  }
  if (gpu.filter != texture.Filter()) {
    // The scale mode belongs to the whole texture, not to single quads, so earlier quads are drawn
    // before it changes.
    if (batchTexture_ == gpu.handle) Flush();
    gpu.filter = texture.Filter();
    SDL_SetTextureScaleMode(gpu.handle, gpu.filter == FilterMode::Point ? SDL_ScaleModeNearest
                                                                        : SDL_ScaleModeLinear);
  }
  return &gpu;
}

// Compares the quad's bounding box with the clip, or with the whole output when there is none. A
// turned quad can pass although none of it shows, which costs time but not correctness. Merely
// touching an edge counts as outside: in an output 100 wide, a quad from x 100 to 120 is skipped.
// An empty clip hides everything.
bool SdlRenderer::OutsideView(const QuadCorners& corners) const {
  float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
  for (const Vec2& c : corners) {
    x0 = std::min(x0, c.x);
    x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y);
    y1 = std::max(y1, c.y);
  }
  PixelRect view{0, 0, Size().width, height_};
  if (clip_) view = *clip_;
  return view.width <= 0 || view.height <= 0 || x1 <= static_cast<float>(view.x) ||
         y1 <= static_cast<float>(view.y) || x0 >= static_cast<float>(view.xMax()) ||
         y0 >= static_cast<float>(view.yMax());
}

void SdlRenderer::DrawQuad(const Texture* texture, const QuadCorners& corners, const Rect& uv,
                           const Color& tint) {
  if (!InFrame() && !warnedOutsideFrame_) {
    Log::Warning("Renderer: DrawQuad outside BeginFrame/EndFrame");
    warnedOutsideFrame_ = true;
  }
  // Tested before Prepare, so a texture that is never in view is neither created nor uploaded.
  if (OutsideView(corners)) return;
  GpuTexture* gpu = texture ? Prepare(*texture) : nullptr;
  // A texture that can't be prepared draws nothing; carrying on with a null handle would fill the
  // quad with the tint.
  if (texture && !gpu) return;
  SDL_Texture* handle = gpu ? gpu->handle : nullptr;
  const SDL_Color color = ToSdlColor(tint);
  // SDL's software renderer samples turned quads up to a texel off and copies
  // upright ones with truncated edges. Upright quads go through its scaled
  // blits with edges rounded here (they honour the filter mode); in headless
  // runs, turned quads and texture coordinates beyond the edges (which SDL
  // would crop rather than clamp, unlike a GPU) are drawn by our own code.
  if (software_ && IsAxisAligned(corners) && (!texture || WithinTexture(uv))) {
    Flush();
    DrawAlignedSoftware(handle, texture, corners, uv, color);
    return;
  }
  if (surface_) {
    Flush();
    // SDL queues commands of its own. They must reach the surface before our code writes to the
    // same memory.
    SDL_RenderFlush(renderer_);
    // The headless surface is 32-bit ARGB, rows 4-byte aligned.
    const PixelTarget target{static_cast<std::uint32_t*>(surface_->pixels), surface_->w, surface_->h,
                             surface_->pitch / 4};
    // These writes bypass SDL's clip rectangle, so the clip is handed over explicitly, with the
    // full surface standing for no clip.
    DrawSoftwareQuad(target, clip_.value_or(PixelRect{0, 0, surface_->w, surface_->h}), corners,
                     gpu ? &gpu->uploaded : nullptr, texture ? texture->Filter() : FilterMode::Point,
                     uv, tint);
    return;
  }
  const bool opaqueFill = !handle && color.a == 255;
  // One SDL_RenderGeometry call takes a single texture and blend mode, so a change in either ends
  // the batch.
  if (handle != batchTexture_ || opaqueFill != batchOpaqueFill_) Flush();
  batchTexture_ = handle;
  batchOpaqueFill_ = opaqueFill;
  const auto flipY = [this](Vec2 p) { return SDL_FPoint{p.x, static_cast<float>(height_) - p.y}; };
  // Texture rows are stored top first, so v runs downwards in SDL.
  const std::array<SDL_FPoint, 4> texCoords{SDL_FPoint{uv.x, 1.0f - uv.y},
                                            SDL_FPoint{uv.xMax(), 1.0f - uv.y},
                                            SDL_FPoint{uv.xMax(), 1.0f - uv.yMax()},
                                            SDL_FPoint{uv.x, 1.0f - uv.yMax()}};
  // Indices count from the start of the batch: when two four-vertex quads are waiting, the next
  // has base 8 and adds 8, 9, 10 and 8, 10, 11.
  const int base = static_cast<int>(vertices_.size());
  for (std::size_t i = 0; i < 4; ++i) {
    vertices_.push_back({flipY(corners[i]), color, texCoords[i]});
  }
  if (software_ && IsQuarterTurned(corners)) {
    // SDL's software path takes two triangles with a rectangular outline for
    // an upright copy and loses the turn; a fan around the centre keeps it.
    // (Only a window without a GPU gets here.)
    const Vec2 centre = (corners[0] + corners[2]) * 0.5f;
    vertices_.push_back({flipY(centre), color,
                         SDL_FPoint{(texCoords[0].x + texCoords[2].x) * 0.5f,
                                    (texCoords[0].y + texCoords[2].y) * 0.5f}});
    // Vertex 4 is the centre; each triangle joins it to one side of the quad.
    for (int offset : {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0}) indices_.push_back(base + offset);
    return;
  }
  for (int offset : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + offset);
}

void SdlRenderer::DrawAlignedSoftware(SDL_Texture* handle, const Texture* texture,
                                      const QuadCorners& corners, const Rect& uv, SDL_Color tint) {
  // A mirrored quad has its corners swapped, so min and max find the true edges; the mirroring
  // itself is handled by `flip` below.
  const int x0 = PixelEdge(std::min(corners[0].x, corners[1].x));
  const int x1 = PixelEdge(std::max(corners[0].x, corners[1].x));
  const int y0 = PixelEdge(std::min(corners[0].y, corners[3].y));
  const int y1 = PixelEdge(std::max(corners[0].y, corners[3].y));
  // A quad that covers no pixel centre draws nothing: edges at 2.6 and 3.4 both round to 3.
  if (x1 <= x0 || y1 <= y0) return;
  const SDL_Rect target{x0, height_ - y1, x1 - x0, y1 - y0};
  if (!handle) {
    // An opaque fill covers what is below it whatever the blend: copying is the same
    // picture at a fraction of the cost.
    SDL_SetRenderDrawBlendMode(renderer_, tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, tint.r, tint.g, tint.b, tint.a);
    SDL_RenderFillRect(renderer_, &target);
    return;
  }
  const float width = static_cast<float>(texture->Width());
  const float height = static_cast<float>(texture->Height());
  const float u0 = std::min(uv.x, uv.xMax()) * width;
  const float u1 = std::max(uv.x, uv.xMax()) * width;
  // In SDL texel rows, the top of the picture comes first.
  const float v0 = (1.0f - std::max(uv.y, uv.yMax())) * height;
  const float v1 = (1.0f - std::min(uv.y, uv.yMax())) * height;
  // SDL blits take whole texels, so both edges are rounded and the size is their difference. On a
  // texture 64 wide, uv from 0.25 to 0.75 gives edges 16 and 48, so a width of 32.
  SDL_Rect source{static_cast<int>(std::lround(u0)), static_cast<int>(std::lround(v0)), 0, 0};
  source.w = static_cast<int>(std::lround(u1)) - source.x;
  source.h = static_cast<int>(std::lround(v1)) - source.y;
  // A sliver thinner than a texel still shows the texel it falls in.
  if (source.w <= 0) source = {std::clamp(static_cast<int>(u0), 0, texture->Width() - 1), source.y, 1, source.h};
  // The clamp matters at the far edge: in a texture 64 rows high, a `v0` of 64 would name a row
  // past the end, so row 63 is used.
  if (source.h <= 0) source = {source.x, std::clamp(static_cast<int>(v0), 0, texture->Height() - 1), source.w, 1};
  int flip = SDL_FLIP_NONE;
  // Corners and uv can each mirror the picture, and two mirrorings cancel out, so it is flipped
  // only when exactly one of them does.
  if ((corners[1].x < corners[0].x) != (uv.width < 0)) flip |= SDL_FLIP_HORIZONTAL;
  if ((corners[3].y < corners[0].y) != (uv.height < 0)) flip |= SDL_FLIP_VERTICAL;
  // The tint stays on the SDL texture after the call, so it is set for every blit, even when
  // white.
  SDL_SetTextureColorMod(handle, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(handle, tint.a);
  if (flip == SDL_FLIP_NONE) {
    SDL_RenderCopy(renderer_, handle, &source, &target);
  } else {
    // The angle is zero; this call is used only because SDL_RenderCopy can't flip.
    SDL_RenderCopyEx(renderer_, handle, &source, &target, 0.0, nullptr,
                     static_cast<SDL_RendererFlip>(flip));
  }
}

// Submits the waiting quads in one call and empties the batch, even when drawing fails, so a bad
// batch isn't sent again.
void SdlRenderer::Flush() {
  if (vertices_.empty()) return;
  // Applies to untextured quads only; textured ones blend by the mode Prepare set on their
  // texture.
  SDL_SetRenderDrawBlendMode(renderer_, batchOpaqueFill_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(),
                         static_cast<int>(vertices_.size()), indices_.data(),
                         static_cast<int>(indices_.size())) != 0) {
    Log::Error(SdlError("Renderer: drawing failed"));
  }
  vertices_.clear();
  indices_.clear();
}

// Runs after the frame's last Flush, when no waiting quad can still refer to a texture destroyed
// here.
void SdlRenderer::ReleaseDeadTextures() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (IsAlive(it->second.alive)) {
      ++it;
      continue;
    }
    SDL_DestroyTexture(it->second.handle);
    it = textures_.erase(it);
  }
}

Image SdlRenderer::ReadFrame() {
  Flush();
  // Inside a frame the frame target is already current. Between frames the window is, so the kept
  // frame is selected for reading and the window put back afterwards.
  const bool switchTarget = useFrameTarget_ && frameTarget_ && !InFrame();
  if (switchTarget) SDL_SetRenderTarget(renderer_, frameTarget_);
  int width = 0, height = 0;
  // Asked after the switch, so a kept frame is read at its own size even if the window has since
  // been resized.
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  if (surface_) {
    width = surface_->w;
    height = surface_->h;
  }
  Image frame(width, height, Rgba8{0, 0, 0, 255});
  if (!frame.Empty() &&
      SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, frame.MutableData(),
                           width * 4) != 0) {
    Log::Error(SdlError("Renderer: cannot read the frame back"));
    // A failed read may have written part of the picture, so all of it goes back to opaque black.
    frame.Fill(Rgba8{0, 0, 0, 255});
  }
  if (switchTarget) SDL_SetRenderTarget(renderer_, nullptr);
  // The screen has no transparency; SDL's rows come top first, as Image keeps them.
  for (std::size_t i = 3; i < frame.ByteSize(); i += 4) frame.MutableData()[i] = 255;
  return frame;
}

}  // namespace

// Returns null on failure, with the reason in `error` when the caller passed one. The surface is
// freed here if no renderer can be made for it; otherwise the SdlRenderer owns both.
std::unique_ptr<Renderer> CreateHeadlessRenderer(int width, int height, std::string* error) {
  if (width <= 0 || height <= 0 || width > kMaxOutputSide || height > kMaxOutputSide) {
    if (error) {
      *error = "headless output of " + std::to_string(width) + " x " + std::to_string(height) +
               " pixels; each side must be from 1 to " + std::to_string(kMaxOutputSide);
    }
    return nullptr;
  }
  // ARGB8888 is the target SDL's software blitters have fast paths for.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    if (error) *error = SdlError("cannot create the headless frame");
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    if (error) *error = SdlError("cannot create the software renderer");
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::make_unique<SdlRenderer>(renderer, surface, nullptr);
}

// Tries an accelerated driver first, then SDL's software one, where vsync is not requested. The
// window stays the caller's and must outlive the renderer. With the software driver there is still
// no `surface_`, so upright quads go through blits and the others through the batch.
std::unique_ptr<Renderer> CreateWindowRenderer(SDL_Window* window, bool vsync, std::string* error) {
  if (!window) {
    if (error) *error = "no window to draw in";
    return nullptr;
  }
  const Uint32 vsyncFlag = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsyncFlag);
  if (!renderer) {
    Log::Warning(SdlError("Renderer: no accelerated renderer, using software"));
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer) {
    if (error) *error = SdlError("cannot create a renderer for the window");
    return nullptr;
  }
  auto created = std::make_unique<SdlRenderer>(renderer, nullptr, window);
  Log::Info("Renderer: drawing the window with " + created->BackendName());
  return created;
}

}  // namespace eng
