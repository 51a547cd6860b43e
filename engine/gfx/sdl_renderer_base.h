// Engine-internal: what the window and headless renderers share on SDL_Renderer: the GPU
// (or software) copies of textures, clipping, and SDL's scaled blits for upright quads in
// software. This is the one place where the engine's bottom-left screen space and its
// bottom-left texture coordinates become SDL's top-left ones.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/lifetime.h"
#include "engine/gfx/renderer.h"

namespace eng {

class SdlRendererBase : public Renderer {
 public:
  ~SdlRendererBase() override;
  SdlRendererBase(const SdlRendererBase&) = delete;
  SdlRendererBase& operator=(const SdlRendererBase&) = delete;

  std::string BackendName() const override { return backendName_; }

 protected:
  // Takes `renderer`; `keepUploadedPixels`: textures keep a copy of their pixels as
  // uploaded, for quads drawn in our own code.
  SdlRendererBase(SDL_Renderer* renderer, bool keepUploadedPixels);

  struct GpuTexture {
    SDL_Texture* handle = nullptr;
    LifetimeToken alive;
    std::uint64_t version = 0;
    int width = 0;
    int height = 0;
    FilterMode filter = FilterMode::Bilinear;
    Image uploaded;  // only when kept
  };

  // The texture's copy, made or brought up to date; null when it cannot be made.
  GpuTexture* Prepare(const Texture& texture);
  // Whether Prepare would change the texture's copy (its pixels or its filter).
  bool CopyIsStale(const Texture& texture) const;
  // Sends drawing that waits in a batch; nothing to do for renderers that do not batch.
  virtual void Flush() {}
  void ApplyClip(const std::optional<PixelRect>& clip) override;
  // An upright quad through SDL's scaled blits, edges rounded to pixel centres.
  // `gpu` is the texture's copy, or null for a plain fill.
  void DrawAlignedSoftware(const GpuTexture* gpu, const QuadCorners& corners, const Rect& uv, SDL_Color tint);
  void ReleaseDeadTextures();
  bool OutsideView(const QuadCorners& corners) const;
  // Frees the textures' copies and the SDL renderer; derived classes call it before they
  // free what the renderer draws into. Safe to call twice.
  void Shutdown();
  // Warns once about drawing between frames.
  void CheckInFrame();
  // The current render target's pixels, made opaque (the screen has no transparency).
  Image ReadTarget(int width, int height);

  SDL_Renderer* renderer_;
  std::string backendName_ = "unknown";
  bool software_ = false;
  int height_ = 0;  // output height of the current frame, for the y flip
  std::optional<PixelRect> clip_;

 private:
  bool keepUploadedPixels_;
  std::unordered_map<std::uint64_t, GpuTexture> textures_;
  std::unordered_set<std::uint64_t> failedTextures_;
  bool warnedOutsideFrame_ = false;
};

Uint8 ToByte(float v);
SDL_Color ToSdlColor(const Color& c);
std::string SdlError(const std::string& what);
// Upright, possibly mirrored: the picture's bottom edge runs along x.
bool IsAxisAligned(const QuadCorners& c);
// A quarter or three-quarter turn: the outline is a screen rectangle, the picture is not upright.
bool IsQuarterTurned(const QuadCorners& c);
bool WithinTexture(const Rect& uv);

}  // namespace eng
