// Shows a string in a font at a size, aligned in its rectangle, with line feeds, optional
// wrapping and line spacing. The size is kept as given (no shrinking to fit).
//
// Glyphs are laid out at the size the text shows on screen: the canvas's pixel scale times
// any scale of the text and its parents beyond 1, taken in steps (TextScaleStep) so that a
// scale tween does not make a glyph set per frame; text under a 2x zoom is as sharp as
// text set at twice the size. Smaller scales reuse the canvas-size glyphs. The layout is
// kept until the string, the settings, the size or that scale change. Without a
// font of its own a text uses the run's default font (SetDefaultFont, usually the font
// registry's default); with neither it shows nothing.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/gfx/text_alignment.h"
#include "engine/widgets/graphic.h"

namespace eng {

class Font;
struct TextLayout;

// Steps of on-screen scale at which text is laid out again: four per doubling, from 1 up
// to 8 (no step below 1).
inline constexpr float kTextScaleStepsPerDoubling = 4.0f;
inline constexpr float kMaxTextScaleStep = 8.0f;
float TextScaleStep(float scale);

class Text : public Graphic {
 public:
  Text();
  ~Text() override;

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  // The font set on this text (null: the default font is used).
  Font* font() const { return font_; }
  void SetFont(Font* font);
  Font* EffectiveFont() const { return font_ ? font_ : DefaultFont(); }
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size);
  TextAlignment alignment() const { return alignment_; }
  void SetAlignment(TextAlignment alignment);
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing);
  // Off: lines run past the rectangle instead of wrapping.
  bool wrap() const { return wrap_; }
  void SetWrap(bool wrap);

  // The font texts use when they have none; the run forgets it when the engine ends.
  static void SetDefaultFont(Font* font);
  static Font* DefaultFont();

  void AppendQuads(std::vector<UiQuad>& out, const QuadContext& context) const override;
  // The unwrapped width and the laid-out height, in canvas units.
  std::optional<Vec2> PreferredSize() const override;
  // Lines in the last layout (0 before the text was first laid out or drawn).
  int lineCount() const;

 private:
  // Lays the text out for a canvas scale, or reuses the last layout; null when there is
  // nothing to lay out.
  const TextLayout* Layout(float pixelsPerUnit) const;
  float CanvasPixelsPerUnit() const;
  float RasterPixelsPerUnit(float canvasPixelsPerUnit) const;
  void Changed();

  std::string text_;
  Font* font_ = nullptr;
  int fontSize_ = 14;
  TextAlignment alignment_ = TextAlignment::UpperLeft;
  float lineSpacing_ = 1.0f;
  bool wrap_ = true;

  // The last layout and what it was made for; kept out of this header so that the many
  // files with a text do not compile the layout's types.
  struct LayoutCache;
  mutable bool dirty_ = true;
  mutable float canvasScale_ = 0.0f;  // of the canvas it was last drawn on
  std::unique_ptr<LayoutCache> cache_;
};

}  // namespace eng
