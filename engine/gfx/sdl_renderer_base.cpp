/*
 * Keeps one SDL copy per drawn texture, keyed by the texture's id, and turns bottom-left pixel
 * rectangles into SDL's top-left ones. Prepare compares a copy's size, version and filter with the
 * texture's and refreshes what differs; DrawAlignedSoftware blits from the result. Prepare and
 * ApplyClip call Flush before they change a copy or the clip, so waiting drawing goes out with the
 * state it was queued under. The y flips rely on height_ already holding the current output
 * height.
 */
#include "engine/gfx/sdl_renderer_base.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace eng {

// Rounds to nearest: 0.5 becomes 127.5 and so 128, where a plain cast would give 127.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); }

SDL_Color ToSdlColor(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

// The comparisons are exact, so a quad turned by even a tiny angle does not count as upright.
bool IsAxisAligned(const QuadCorners& c) {
  return c[0].y == c[1].y && c[2].y == c[3].y && c[0].x == c[3].x && c[1].x == c[2].x;
}

// For example, corners (4,0), (4,2), (0,2), (0,0) pass: the picture's bottom edge runs up the
// screen's right side.
bool IsQuarterTurned(const QuadCorners& c) {
  return c[0].x == c[1].x && c[2].x == c[3].x && c[0].y == c[3].y && c[1].y == c[2].y;
}

// Both ends are tested on each axis because a mirrored uv has a negative width or height, which
// puts its origin at the larger end.
bool WithinTexture(const Rect& uv) {
  const auto inside = [](float v) { return v >= 0.0f && v <= 1.0f; };
  return inside(uv.x) && inside(uv.xMax()) && inside(uv.y) && inside(uv.yMax());
}

std::string SdlError(const std::string& what) { return what + ": " + SDL_GetError(); }

SdlRendererBase::SdlRendererBase(SDL_Renderer* renderer, bool keepUploadedPixels)
    : renderer_(renderer), keepUploadedPixels_(keepUploadedPixels) {
  SDL_RendererInfo info;
  // If the query fails, the defaults stay: the name "unknown" and software_ false.
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    backendName_ = info.name ? info.name : "unknown";
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRendererBase::~SdlRendererBase() { Shutdown(); }

// Textures go first, because destroying an SDL renderer also frees its textures and their handles
// would then dangle. The null renderer_ makes the destructor's later call do nothing.
void SdlRendererBase::Shutdown() {
  if (!renderer_) return;
  for (auto& [id, gpu] : textures_) SDL_DestroyTexture(gpu.handle);
  textures_.clear();
  SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
}

void SdlRendererBase::CheckInFrame() {
  if (!InFrame() && !warnedOutsideFrame_) {
    Log::Warning("Renderer: DrawQuad outside BeginFrame/EndFrame");
    warnedOutsideFrame_ = true;
  }
}

// The returned pointer stays valid while other textures are added, since an unordered_map does not
// move its elements; it ends when the entry is erased.
SdlRendererBase::GpuTexture* SdlRendererBase::Prepare(const Texture& texture) {
  if (texture.Width() == 0 || texture.Height() == 0) return nullptr;
  GpuTexture& gpu = textures_[texture.Id()];
  // SDL textures have a fixed size, so a changed size needs a new handle. Resetting the entry also
  // puts its version back to 0, which forces the upload below.
  if (gpu.handle && (gpu.width != texture.Width() || gpu.height != texture.Height())) {
    Flush();
    SDL_DestroyTexture(gpu.handle);
    gpu = {};
  }
  if (!gpu.handle) {
    gpu.handle = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                   texture.Width(), texture.Height());
    if (!gpu.handle) {
      // The insert succeeds only the first time for an id, so a texture that fails on each draw is
      // logged once. Creation is still retried every time.
      if (failedTextures_.insert(texture.Id()).second) {
        Log::Error(SdlError("Renderer: cannot create a " + std::to_string(texture.Width()) + " x " +
                            std::to_string(texture.Height()) + " texture"));
      }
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
  // A new entry has version 0 while textures start at 1, so the first draw uploads. The kept copy
  // is taken before ReleasePixels, as reading the pixels after it would run the source again.
  if (gpu.version != texture.ContentVersion()) {
    Flush();
    SDL_UpdateTexture(gpu.handle, nullptr, texture.Pixels().Data(), texture.Width() * 4);
    if (keepUploadedPixels_) gpu.uploaded = texture.Pixels();
    gpu.version = texture.ContentVersion();
    texture.NoteGpuUpload();
    // Our copy now stands in for a picture its source can make again.
    texture.ReleasePixels();
  }
  if (gpu.filter != texture.Filter()) {
    Flush();
    gpu.filter = texture.Filter();
    SDL_SetTextureScaleMode(gpu.handle, gpu.filter == FilterMode::Point ? SDL_ScaleModeNearest
                                                                        : SDL_ScaleModeLinear);
  }
  return &gpu;
}

bool SdlRendererBase::CopyIsStale(const Texture& texture) const {
  const auto found = textures_.find(texture.Id());
  // Without a copy there is nothing that waiting drawing could depend on, so this is not stale.
  if (found == textures_.end()) return false;
  const GpuTexture& gpu = found->second;
  return gpu.version != texture.ContentVersion() || gpu.filter != texture.Filter() ||
         gpu.width != texture.Width() || gpu.height != texture.Height();
}

// Touching the view's border counts as outside: a quad ending at x = 10 covers no pixel of a view
// that starts at 10. An empty view puts every quad outside.
bool SdlRendererBase::OutsideView(const QuadCorners& corners) const {
  const Rect bounds = BoundsOfCorners(corners);
  const float x0 = bounds.x, x1 = bounds.xMax(), y0 = bounds.y, y1 = bounds.yMax();
  PixelRect view{0, 0, Size().width, height_};
  if (clip_) view = *clip_;
  return view.width <= 0 || view.height <= 0 || x1 <= static_cast<float>(view.x) ||
         y1 <= static_cast<float>(view.y) || x0 >= static_cast<float>(view.xMax()) ||
         y0 >= static_cast<float>(view.yMax());
}

void SdlRendererBase::ApplyClip(const std::optional<PixelRect>& clip) {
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

void SdlRendererBase::DrawAlignedSoftware(const GpuTexture* gpu, const QuadCorners& corners, const Rect& uv,
                                          SDL_Color tint) {
  // Corners may be mirrored, hence min and max. An edge shared by two quads rounds to the same
  // pixel for both, leaving no gap or overlap: 10.3 to 12.7 covers pixels 10, 11 and 12.
  const int x0 = PixelEdge(std::min(corners[0].x, corners[1].x));
  const int x1 = PixelEdge(std::max(corners[0].x, corners[1].x));
  const int y0 = PixelEdge(std::min(corners[0].y, corners[3].y));
  const int y1 = PixelEdge(std::max(corners[0].y, corners[3].y));
  if (x1 <= x0 || y1 <= y0) return;
  // With an output 100 high, y from 10 to 30 becomes SDL row 70 with height 20.
  const SDL_Rect target{x0, height_ - y1, x1 - x0, y1 - y0};
  if (!gpu) {
    // An opaque fill covers what is below it whatever the blend: copying is the same
    // picture at a fraction of the cost.
    SDL_SetRenderDrawBlendMode(renderer_, tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, tint.r, tint.g, tint.b, tint.a);
    SDL_RenderFillRect(renderer_, &target);
    return;
  }
  SDL_Texture* handle = gpu->handle;
  const float width = static_cast<float>(gpu->width);
  const float height = static_cast<float>(gpu->height);
  const float u0 = std::min(uv.x, uv.xMax()) * width;
  const float u1 = std::max(uv.x, uv.xMax()) * width;
  // In SDL texel rows, the top of the picture comes first.
  const float v0 = (1.0f - std::max(uv.y, uv.yMax())) * height;
  const float v1 = (1.0f - std::min(uv.y, uv.yMax())) * height;
  // Both edges are rounded before subtracting, so neighbouring parts of a texture meet at the same
  // texel.
  SDL_Rect source{static_cast<int>(std::lround(u0)), static_cast<int>(std::lround(v0)), 0, 0};
  source.w = static_cast<int>(std::lround(u1)) - source.x;
  source.h = static_cast<int>(std::lround(v1)) - source.y;
  // A sliver thinner than a texel still shows the texel it falls in.
  if (source.w <= 0) source = {std::clamp(static_cast<int>(u0), 0, gpu->width - 1), source.y, 1, source.h};
  // Truncating finds the texel that holds the start: rows 3.6 to 3.8 both round to 4, but the
  // sliver lies in row 3. The clamp keeps a start at the very end on the last row.
  if (source.h <= 0) source = {source.x, std::clamp(static_cast<int>(v0), 0, gpu->height - 1), source.w, 1};
  int flip = SDL_FLIP_NONE;
  // A mirrored quad with a mirrored uv shows the picture the right way round, so only one of the
  // two asks for a flip.
  if ((corners[1].x < corners[0].x) != (uv.width < 0)) flip |= SDL_FLIP_HORIZONTAL;
  if ((corners[3].y < corners[0].y) != (uv.height < 0)) flip |= SDL_FLIP_VERTICAL;
  // SDL keeps these values on the texture, so they are set for each draw; otherwise the previous
  // quad's tint would carry over.
  SDL_SetTextureColorMod(handle, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(handle, tint.a);
  if (flip == SDL_FLIP_NONE) {
    SDL_RenderCopy(renderer_, handle, &source, &target);
  } else {
    SDL_RenderCopyEx(renderer_, handle, &source, &target, 0.0, nullptr,
                     static_cast<SDL_RendererFlip>(flip));
  }
}

// Texture ids are not reused, so a dead texture's entry would never be looked up again and its SDL
// copy would stay until Shutdown.
void SdlRendererBase::ReleaseDeadTextures() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (IsAlive(it->second.alive)) {
      ++it;
      continue;
    }
    SDL_DestroyTexture(it->second.handle);
    it = textures_.erase(it);
  }
}

Image SdlRendererBase::ReadTarget(int width, int height) {
  Image frame(width, height, Rgba8{0, 0, 0, 255});
  if (!frame.Empty() &&
      SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, frame.MutableData(), width * 4) != 0) {
    Log::Error(SdlError("Renderer: cannot read the frame back"));
    // A failed read may have written part of the buffer, so it is filled with opaque black again.
    frame.Fill(Rgba8{0, 0, 0, 255});
  }
  // SDL's rows come top first, as Image keeps them.
  for (std::size_t i = 3; i < frame.ByteSize(); i += 4) frame.MutableData()[i] = 255;
  return frame;
}

}  // namespace eng
