// What the engine draws with. Positions are screen pixels with the origin at
// the bottom-left, y up; implementations turn them into their own space.
//
// Alpha is straight (not premultiplied) everywhere: pictures keep the colours
// their files hold, and a quad blends as
//   result = source × source alpha + destination × (1 − source alpha),
// where source is texel × tint. Glyph pages are white with coverage in alpha,
// so smooth sampling never darkens glyph edges.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/rect.h"
#include "engine/core/result.h"
#include "engine/core/vec.h"
#include "engine/gfx/image.h"
#include "engine/gfx/shelf_packer.h"
#include "engine/gfx/texture.h"

namespace eng {

struct TextLayout;

struct OutputSize {
  int width = 0;
  int height = 0;

  constexpr bool operator==(const OutputSize&) const = default;
};

// Corners of a quad: bottom-left, bottom-right, top-right, top-left of the
// picture, wherever scale and rotation have put them.
using QuadCorners = std::array<Vec2, 4>;

QuadCorners CornersOf(const Rect& rect);

// The first pixel whose centre is at or beyond `edge`: a quad from a to b
// covers pixels PixelEdge(a) up to, not including, PixelEdge(b). Positions
// far off screen (or not numbers) are held to a safe range.
int PixelEdge(float edge);

// The pixels a clip rectangle keeps: pixel centres inside it.
PixelRect ClipPixels(const Rect& clip);

class Renderer {
 public:
  virtual ~Renderer() = default;

  virtual OutputSize Size() const = 0;
  // Which drawing back end serves this renderer ("software", "opengl", ...).
  virtual std::string BackendName() const = 0;

  // Starts a frame cleared to `clear`, with no clip.
  void BeginFrame(const Color& clear);
  // A textured quad; `uv` is the part of the texture from 0 to 1 (bottom-left
  // origin) that maps to the corners. Without a texture the quad is filled
  // with `tint`.
  virtual void DrawQuad(const Texture* texture, const QuadCorners& corners, const Rect& uv,
                        const Color& tint) = 0;
  // Clips later drawing to `rect` intersected with the clip already in force.
  void PushClip(const Rect& rect);
  void PopClip();
  // Ends the frame and shows it.
  void EndFrame();

  // The frame as shown (opaque), with pixel (0, 0) at the bottom-left: what
  // was drawn so far inside a frame, or the last finished frame.
  virtual Image ReadFrame() = 0;
  // Whether the last finished frame must stay readable. A window shows its frames and
  // lets them go, so it keeps a copy of each only when asked (a script taking screenshots).
  virtual void KeepLastFrame(bool /*keep*/) {}
  // Writes ReadFrame() as a PNG file, or says why it cannot.
  Status SaveScreenshot(const std::filesystem::path& path);

  void DrawRect(const Rect& rect, const Color& color);
  void DrawTexture(const Texture& texture, const Rect& rect, const Rect& uv = {0, 0, 1, 1},
                   const Color& tint = Color::White());
  void DrawText(const TextLayout& layout, const Color& color);

  // The pixel rectangle drawing is limited to; nothing when unclipped.
  std::optional<PixelRect> CurrentClip() const;

 protected:
  virtual void StartFrame(const Color& clear) = 0;
  virtual void FinishFrame() = 0;
  // Called whenever the clip changes; nothing means the whole output.
  virtual void ApplyClip(const std::optional<PixelRect>& clip) = 0;
  bool InFrame() const { return inFrame_; }

 private:
  std::vector<Rect> clips_;
  bool inFrame_ = false;
};

// A renderer that draws into memory with SDL's software renderer: no window
// and no video driver needed; the reason when the size is out of range or SDL fails.
Result<std::unique_ptr<Renderer>> CreateHeadlessRenderer(int width, int height);

}  // namespace eng
