// A font face read with stb_truetype: metrics, kerning and glyph pictures at
// a pixel size (pixels per em), rasterised on first use into a glyph atlas.
// A face is set up (checked in depth and its tables read) only when a text
// first asks it for a glyph or metrics, so registering a collection of many
// faces costs little. Like its glyph cache, that is done on the calling thread
// without a lock: a font is used from the main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/rect.h"
#include "engine/core/result.h"
#include "engine/gfx/font_data.h"
#include "engine/gfx/glyph_atlas.h"

namespace eng {

// Vertical metrics in pixels; `descent` is negative (below the baseline).
struct FontMetrics {
  float ascent = 0.0f;
  float descent = 0.0f;
  float lineGap = 0.0f;

  constexpr float LineHeight() const { return ascent - descent + lineGap; }
};

// One face of a font file; a .ttf has one, a .ttc collection several.
struct FontFaceInfo {
  int index = 0;
  std::string family;
  std::string fullName;
};

// The faces whose names can be read; nothing else of them is read.
std::vector<FontFaceInfo> ListFontFaces(std::span<const std::uint8_t> bytes);

// A glyph as drawn at one pixel size. `box` is relative to the pen position on
// the baseline, y up; invisible glyphs (spaces) have no picture.
struct GlyphImage {
  bool visible = false;
  Rect box;
  float advance = 0.0f;
  const Texture* page = nullptr;
  Rect uv;
};

class Font {
 public:
  // Glyph index of the drawn box that stands in for characters no font has.
  static constexpr int kMissingBox = -1;
  // Glyphs are not rasterised above this size (they would not fit the atlas).
  static constexpr int kMaxPixelSize = 8192;

  using FontBytes = std::shared_ptr<const std::vector<std::uint8_t>>;

  // The face, not yet set up, or why it cannot be read: no such face, or its
  // tables reach outside the file (CheckFontDirectory).
  static Result<std::unique_ptr<Font>> FromBytes(FontBytes bytes, int faceIndex = 0);
  static Result<std::unique_ptr<Font>> FromData(std::shared_ptr<const FontData> data,
                                                int faceIndex = 0);
  // Maps the file (see FontData) and sets the face up at once; the font, or why
  // it cannot be used.
  static Result<std::unique_ptr<Font>> Load(const std::filesystem::path& path, int faceIndex = 0);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& FamilyName() const;
  int FaceIndex() const;

  enum class FaceState { NotSetUp, Ready, Damaged };
  FaceState State() const;
  // Sets the face up now unless that was done; why it cannot be used when the
  // check finds it damaged (for the caller to report). A face a text finds
  // damaged is named once in the log. A damaged face has no glyphs, so texts
  // take them from its fallbacks (and its metrics too).
  const Status& SetUp();

  FontMetrics Metrics(int pixelSize) const;

  // 0 when the face has no glyph for the character.
  int GlyphIndex(char32_t character) const;
  bool HasGlyph(char32_t character) const { return GlyphIndex(character) != 0; }
  float GlyphAdvance(int glyph, int pixelSize) const;
  // Adjustment of the pen between two glyphs, usually negative; 0 without kerning.
  float GlyphKerning(int left, int right, int pixelSize) const;
  float Kerning(char32_t left, char32_t right, int pixelSize) const;

  // The glyph's picture, rasterised and packed on first request. kMissingBox
  // gives the stand-in box. Call ApplyAtlas() before drawing new glyphs.
  const GlyphImage& Glyph(int glyph, int pixelSize);
  void ApplyAtlas();
  // Where new glyph pictures go: the font's own atlas, or one it shares with other fonts
  // (the font registry gives all its fonts one, so texts in any of them draw from the same
  // pages). Glyphs placed before ShareAtlas stay where they are.
  const GlyphAtlas& Atlas() const;
  void ShareAtlas(std::shared_ptr<GlyphAtlas> atlas);

  // Fonts asked, in order, for characters this face lacks. Not owned: the
  // font registry keeps these lists and the fonts alive together.
  void SetFallbacks(std::vector<Font*> fallbacks);
  const std::vector<Font*>& Fallbacks() const;

 private:
  struct Impl;
  explicit Font(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
