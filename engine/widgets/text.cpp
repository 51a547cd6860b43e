/*
 * Lays out a string at the pixel size it needs on screen and turns the glyphs into quads in canvas
 * units. Drawing and measuring both pick a raster scale and go through Layout, which shares one
 * cached result between them. Setters that change a value mark that cache dirty and note a scene
 * change; a new font, rectangle or scale is noticed by comparison inside Layout.
 */
#include "engine/widgets/text.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_changes.h"
#include "engine/core/rect.h"
#include "engine/gfx/font.h"
#include "engine/gfx/text_layout.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/ui_quad.h"

namespace eng {
namespace {
Font* g_defaultFont = nullptr;
void ForgetDefaultFont() { g_defaultFont = nullptr; }
}  // namespace

void Text::SetDefaultFont(Font* font) {
  g_defaultFont = font;
  // The engine's reset clears the pointer, so it does not carry over into another run.
  Engine::AddRunStateReset(&ForgetDefaultFont);
}

Font* Text::DefaultFont() { return g_defaultFont; }

void Text::Changed() {
  dirty_ = true;
  SceneChanges::Note();  // its preferred size may differ
}

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Changed();
}

void Text::SetFont(Font* font) {
  if (font_ == font) return;
  font_ = font;
  Changed();
}

void Text::SetFontSize(int size) {
  // Compares the clamped size, so setting 0 on a text already at 1 changes nothing.
  if (fontSize_ == std::max(size, 1)) return;
  fontSize_ = std::max(size, 1);
  Changed();
}

void Text::SetAlignment(TextAlignment alignment) {
  if (alignment_ == alignment) return;
  alignment_ = alignment;
  Changed();
}

void Text::SetLineSpacing(float spacing) {
  if (lineSpacing_ == spacing) return;
  lineSpacing_ = spacing;
  Changed();
}

void Text::SetWrap(bool wrap) {
  if (wrap_ == wrap) return;
  wrap_ = wrap;
  Changed();
}

// The inputs that Layout compares, beside the layout made from them.
struct Text::LayoutCache {
  Font* font = nullptr;
  Rect rect;
  float scale = 0.0f;
  TextLayout layout;
};

Text::Text() : cache_(std::make_unique<LayoutCache>()) {}
Text::~Text() = default;

int Text::lineCount() const { return cache_->layout.lineCount; }

float TextScaleStep(float scale) {
  if (!(scale > 1.0f)) return 1.0f;
  // Rounds to the nearest quarter of a doubling: scale 1.5 has log2 of about 0.585, times 4 is
  // 2.34, rounded to 2, giving 2^0.5 or about 1.41.
  const float step = std::exp2(std::round(std::log2(scale) * kTextScaleStepsPerDoubling) / kTextScaleStepsPerDoubling);
  return std::min(step, kMaxTextScaleStep);
}

float Text::CanvasPixelsPerUnit() const {
  // Using the drawing's scale lets measuring reuse the same cached layout. Before the first
  // drawing, the walk below goes up to the outermost canvas, since later finds overwrite earlier
  // ones.
  if (canvasScale_ > 0) return canvasScale_;  // as the last drawing saw it
  const Canvas* root = nullptr;
  for (const GameObject* o = &gameObject(); o; o = o->parent())
    if (const auto* c = o->GetComponent<Canvas>()) root = c;
  return root ? root->scaleFactor() : 1.0f;
}

float Text::RasterPixelsPerUnit(float canvasPixelsPerUnit) const {
  // The scale on screen beyond the canvas's own: a zoomed board's clue numbers are drawn
  // from glyphs of the size they show at.
  const Vec2 onScreen = transform().lossyScale();
  const float scale = std::max(std::fabs(onScreen.x), std::fabs(onScreen.y));
  // The on-screen scale includes the canvas's own, so that is divided out first: canvas 2 and
  // on-screen 4 give step 2 and a raster scale of 4.
  return canvasPixelsPerUnit * TextScaleStep(canvasPixelsPerUnit > 0 ? scale / canvasPixelsPerUnit : 1.0f);
}

// The result points into the cache, and the next layout overwrites it.
const TextLayout* Text::Layout(float pixelsPerUnit) const {
  Font* font = EffectiveFont();
  if (!font || text_.empty() || pixelsPerUnit <= 0) return nullptr;
  const Rect r = transform().rect();
  LayoutCache& c = *cache_;
  if (dirty_ || font != c.font || !(r == c.rect) || pixelsPerUnit != c.scale) {
    TextSettings settings;
    // Font size 14 at scale 1.5 gives 21 pixels; tiny scales still ask for at least one.
    settings.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize_) * pixelsPerUnit)));
    settings.box = {r.x * pixelsPerUnit, r.y * pixelsPerUnit, r.width * pixelsPerUnit,
                    r.height * pixelsPerUnit};
    settings.alignment = alignment_;
    settings.lineSpacing = lineSpacing_;
    settings.wrap = wrap_;
    c.layout = LayoutText(*font, text_, settings);
    c.font = font;
    c.rect = r;
    c.scale = pixelsPerUnit;
    dirty_ = false;
  }
  return &c.layout;
}

void Text::AppendQuads(std::vector<UiQuad>& out, const QuadContext& context) const {
  canvasScale_ = context.pixelsPerUnit;
  const float pixelsPerUnit = RasterPixelsPerUnit(context.pixelsPerUnit);
  const TextLayout* layout = Layout(pixelsPerUnit);
  if (!layout) return;
  // Glyph positions are in raster pixels; this brings them back to the rectangle's units.
  const float unitsPerPixel = 1.0f / pixelsPerUnit;
  const Color color = drawColor();
  for (const GlyphQuad& g : layout->quads) {
    const Rect local{g.screen.x * unitsPerPixel, g.screen.y * unitsPerPixel,
                     g.screen.width * unitsPerPixel, g.screen.height * unitsPerPixel};
    out.push_back(RectQuad(local, g.uv, color, g.page));
  }
}

std::optional<Vec2> Text::PreferredSize() const {
  const float scale = RasterPixelsPerUnit(CanvasPixelsPerUnit());
  const TextLayout* layout = Layout(scale);
  // With no font or an empty string the text asks for zero space instead of reporting no
  // preference.
  if (!layout) return Vec2{0, 0};
  return layout->preferredSize / scale;
}

}  // namespace eng
