// The window renderer: the best SDL_Renderer the machine offers for the window (OpenGL,
// else SDL's software renderer). Quads of one texture are batched into one geometry call;
// when asked to keep the last frame, each frame is drawn into an off-screen target first, so
// ReadFrame works after EndFrame.
#include <SDL.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/gfx/sdl_renderer.h"
#include "engine/gfx/sdl_renderer_base.h"

namespace eng {
namespace {

class WindowRenderer final : public SdlRendererBase {
 public:
  explicit WindowRenderer(SDL_Renderer* renderer) : SdlRendererBase(renderer, false) {
    SDL_RendererInfo info;
    canUseFrameTarget_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
    height_ = Size().height;
  }
  ~WindowRenderer() override {
    if (frameTarget_) SDL_DestroyTexture(frameTarget_);
    Shutdown();
  }

  OutputSize Size() const override {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return {width, height};
  }
  void DrawQuad(const Texture* texture, const QuadCorners& corners, const Rect& uv, const Color& tint) override;
  Image ReadFrame() override;
  void KeepLastFrame(bool keep) override;

 protected:
  void StartFrame(const Color& clear) override;
  void FinishFrame() override;
  void Flush() override;

 private:
  bool EnsureFrameTarget();

  bool canUseFrameTarget_ = false;
  bool useFrameTarget_ = false;
  bool warnedUnkeptFrame_ = false;
  SDL_Texture* frameTarget_ = nullptr;
  OutputSize frameTargetSize_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  SDL_Texture* batchTexture_ = nullptr;
  bool batchOpaqueFill_ = false;  // only plain opaque quads: drawn without blending
};

void WindowRenderer::StartFrame(const Color& clear) {
  height_ = Size().height;
  if (useFrameTarget_ && EnsureFrameTarget()) SDL_SetRenderTarget(renderer_, frameTarget_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  const SDL_Color c = ToSdlColor(clear);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
}

void WindowRenderer::FinishFrame() {
  Flush();
  if (useFrameTarget_ && frameTarget_) {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, frameTarget_, nullptr, nullptr);
  }
  SDL_RenderPresent(renderer_);
  ReleaseDeadTextures();
}

bool WindowRenderer::EnsureFrameTarget() {
  const OutputSize size = Size();
  if (frameTarget_ && size == frameTargetSize_) return true;
  if (frameTarget_) SDL_DestroyTexture(frameTarget_);
  frameTarget_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.width,
                                   size.height);
  frameTargetSize_ = size;
  if (!frameTarget_) {
    Log::Warning(SdlError("Renderer: no off-screen frame target, drawing to the window"));
    useFrameTarget_ = canUseFrameTarget_ = false;
    return false;
  }
  SDL_SetTextureBlendMode(frameTarget_, SDL_BLENDMODE_NONE);
  return true;
}

void WindowRenderer::DrawQuad(const Texture* texture, const QuadCorners& corners, const Rect& uv,
                              const Color& tint) {
  CheckInFrame();
  if (OutsideView(corners)) return;
  GpuTexture* gpu = texture ? Prepare(*texture) : nullptr;
  if (texture && !gpu) return;
  SDL_Texture* handle = gpu ? gpu->handle : nullptr;
  const SDL_Color color = ToSdlColor(tint);
  // A window without a GPU: upright quads through SDL's scaled blits, as headless.
  if (software_ && IsAxisAligned(corners) && (!texture || WithinTexture(uv))) {
    Flush();
    DrawAlignedSoftware(gpu, corners, uv, color);
    return;
  }
  // Blending an opaque fill gives the pixels copying does, so plain quads share one batch,
  // drawn without blending only while every quad in it is opaque.
  const bool opaqueFill = !handle && color.a == 255;
  if (handle != batchTexture_) Flush();
  batchOpaqueFill_ = (vertices_.empty() || batchOpaqueFill_) && opaqueFill;
  batchTexture_ = handle;
  const auto flipY = [this](Vec2 p) { return SDL_FPoint{p.x, static_cast<float>(height_) - p.y}; };
  // Texture rows are stored top first, so v runs downwards in SDL.
  const std::array<SDL_FPoint, 4> texCoords{SDL_FPoint{uv.x, 1.0f - uv.y}, SDL_FPoint{uv.xMax(), 1.0f - uv.y},
                                            SDL_FPoint{uv.xMax(), 1.0f - uv.yMax()},
                                            SDL_FPoint{uv.x, 1.0f - uv.yMax()}};
  const int base = static_cast<int>(vertices_.size());
  for (std::size_t i = 0; i < 4; ++i) vertices_.push_back({flipY(corners[i]), color, texCoords[i]});
  if (software_ && IsQuarterTurned(corners)) {
    // SDL's software path takes two triangles with a rectangular outline for an upright
    // copy and loses the turn; a fan around the centre keeps it.
    const Vec2 centre = (corners[0] + corners[2]) * 0.5f;
    vertices_.push_back({flipY(centre), color,
                         SDL_FPoint{(texCoords[0].x + texCoords[2].x) * 0.5f, (texCoords[0].y + texCoords[2].y) * 0.5f}});
    for (int offset : {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0}) indices_.push_back(base + offset);
    return;
  }
  for (int offset : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + offset);
}

void WindowRenderer::Flush() {
  if (vertices_.empty()) return;
  SDL_SetRenderDrawBlendMode(renderer_, batchOpaqueFill_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
                         indices_.data(), static_cast<int>(indices_.size())) != 0) {
    Log::Error(SdlError("Renderer: drawing failed"));
  }
  vertices_.clear();
  indices_.clear();
}

void WindowRenderer::KeepLastFrame(bool keep) {
  useFrameTarget_ = keep && canUseFrameTarget_;
  if (!useFrameTarget_ && frameTarget_ && !InFrame()) {
    SDL_DestroyTexture(frameTarget_);
    frameTarget_ = nullptr;
    frameTargetSize_ = {};
  }
}

Image WindowRenderer::ReadFrame() {
  if (!useFrameTarget_ && !InFrame() && !warnedUnkeptFrame_) {
    Log::Warning("Renderer: the window keeps no copy of its last frame; the picture read may be stale");
    warnedUnkeptFrame_ = true;
  }
  Flush();
  const bool switchTarget = useFrameTarget_ && frameTarget_ && !InFrame();
  if (switchTarget) SDL_SetRenderTarget(renderer_, frameTarget_);
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  Image frame = ReadTarget(width, height);
  if (switchTarget) SDL_SetRenderTarget(renderer_, nullptr);
  return frame;
}

}  // namespace

Result<std::unique_ptr<Renderer>> CreateWindowRenderer(SDL_Window* window, bool vsync) {
  if (!window) return Error{"no window to draw in"};
  const Uint32 vsyncFlag = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsyncFlag);
  if (!renderer) {
    Log::Warning(SdlError("Renderer: no accelerated renderer, using software"));
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer) return Error{SdlError("cannot create a renderer for the window")};
  auto created = std::make_unique<WindowRenderer>(renderer);
  Log::Info("Renderer: drawing the window with " + created->BackendName());
  return std::unique_ptr<Renderer>(std::move(created));
}

}  // namespace eng
