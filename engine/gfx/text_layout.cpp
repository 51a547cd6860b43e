/*
 * Lays text out in stages: characters become items with a font, glyph and advance, line feeds
 * split the items into paragraphs, paragraphs are wrapped into lines, and lines are aligned in the
 * box and turned into quads. Lines and paragraphs are index ranges into one shared item list, so
 * that list must be complete before wrapping starts. Wrapping, measuring and placing step the pen
 * by the same rule, kerning then advance, with no kerning for the first item of a line; change one
 * and the others must follow. The y axis points up, so later lines have smaller baselines.
 */
#include "engine/gfx/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/utf8.h"

namespace eng {
namespace {

struct Item {
  char32_t character = 0;
  Font* font = nullptr;
  int glyph = 0;
  float advance = 0.0f;
  float kern = 0.0f;  // pen adjustment when it follows the previous item
  bool space = false;
};

// Items [begin, end) of the shared list. The width leaves out trailing spaces, so they don't shift
// centred or right-aligned text.
struct Line {
  std::size_t begin = 0;
  std::size_t end = 0;
  float width = 0.0f;
};

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Scripts written without spaces between words, where a line may break
// between any two characters.
bool BreaksAnywhere(char32_t c) {
  return (c >= 0x2E80 && c <= 0x2FDF) ||   // CJK radicals
         (c >= 0x3000 && c <= 0x303F) ||   // CJK symbols and punctuation
         (c >= 0x3040 && c <= 0x30FF) ||   // hiragana, katakana
         (c >= 0x31F0 && c <= 0x31FF) ||   // katakana extensions
         (c >= 0x3400 && c <= 0x4DBF) ||   // CJK extension A
         (c >= 0x4E00 && c <= 0x9FFF) ||   // CJK unified ideographs
         (c >= 0xF900 && c <= 0xFAFF) ||   // CJK compatibility ideographs
         (c >= 0xFF00 && c <= 0xFFEF) ||   // full-width forms
         (c >= 0x20000 && c <= 0x3FFFF);   // CJK extensions B and later
}

// Closing marks and small kana never begin a line.
bool NoLineStart(char32_t c) {
  static constexpr std::u32string_view kMarks =
      U",.!?:;)]}、。，．・：；？！ー）」』】〕〉》〟ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
  return kMarks.find(c) != std::u32string_view::npos;
}

// Opening marks never end a line.
bool NoLineEnd(char32_t c) {
  static constexpr std::u32string_view kMarks = U"([{（「『【〔〈《〝";
  return kMarks.find(c) != std::u32string_view::npos;
}

// Whether a line may start at item i, which must be at least 1. The order of the tests matters: a
// space never starts a line, and after a space a break is allowed even before a closing mark.
// Otherwise the marks forbid breaks that the script would allow, so "aあ" can split but "(あ" can't.
bool CanBreakBefore(const std::vector<Item>& items, std::size_t i) {
  const Item& previous = items[i - 1];
  const Item& current = items[i];
  if (current.space) return false;
  if (previous.space) return true;
  if (NoLineStart(current.character) || NoLineEnd(previous.character)) return false;
  return BreaksAnywhere(previous.character) || BreaksAnywhere(current.character);
}

// Width of items [begin, end) on one line; trailing spaces hang outside.
float MeasureLine(const std::vector<Item>& items, std::size_t begin, std::size_t end) {
  float pen = 0.0f;
  float width = 0.0f;
  for (std::size_t i = begin; i < end; ++i) {
    if (i > begin) pen += items[i].kern;
    pen += items[i].advance;
    // Spaces move the pen but widen the line only once something visible follows: advances 5, 5
    // and a space of 3 measure 10.
    if (!items[i].space) width = pen;
  }
  return width;
}

// Fills lines greedily and adds at least one line, even for an empty paragraph, so blank lines
// keep their height. With maxWidth 10 and advances of 3, "ab cd" reaches 12 at "c" and breaks
// there, giving a first line of width 6 that still owns the space.
void WrapParagraph(const std::vector<Item>& items, std::size_t begin, std::size_t end,
                   float maxWidth, std::vector<Line>& lines) {
  // Keeps float rounding from wrapping text in a box exactly as wide as the text.
  constexpr float kSlack = 0.001f;
  std::size_t lineStart = begin;
  while (true) {
    float pen = 0.0f;
    std::size_t lastBreak = 0;
    bool broke = false;
    for (std::size_t i = lineStart; i < end; ++i) {
      if (i > lineStart && CanBreakBefore(items, i)) lastBreak = i;
      const float next = pen + (i > lineStart ? items[i].kern : 0.0f) + items[i].advance;
      // Spaces may run past the edge without a break. The first item of a line is accepted however
      // wide it is; without that, a box narrower than one glyph would loop forever.
      if (!items[i].space && i > lineStart && next > maxWidth + kSlack) {
        // Without a break point on this line, a long word is cut before the item that overflowed.
        const std::size_t at = lastBreak > lineStart ? lastBreak : i;
        lines.push_back({lineStart, at, MeasureLine(items, lineStart, at)});
        lineStart = at;
        while (lineStart < end && items[lineStart].space) ++lineStart;
        broke = true;
        break;
      }
      pen = next;
    }
    if (!broke) {
      lines.push_back({lineStart, end, MeasureLine(items, lineStart, end)});
      return;
    }
    if (lineStart >= end) return;
  }
}

Item MakeItem(Font& primary, char32_t character, int pixelSize) {
  Item item;
  item.character = character;
  item.space = IsSpace(character);
  // Tabs and ideographic spaces take the width of the font's own space.
  const char32_t shown = character == U'\t' ? U' ' : character;
  item.font = &primary;
  item.glyph = primary.GlyphIndex(shown);
  // Glyph 0 means the font lacks the character. The first fallback that has it wins, null entries
  // are skipped, and if none has it the primary font's missing box stays.
  if (item.glyph == 0) {
    item.glyph = Font::kMissingBox;
    for (Font* fallback : primary.Fallbacks()) {
      const int glyph = fallback ? fallback->GlyphIndex(shown) : 0;
      if (glyph != 0) {
        item.font = fallback;
        item.glyph = glyph;
        break;
      }
    }
  }
  item.advance = item.font->GlyphAdvance(item.glyph, pixelSize);
  return item;
}

float AlignX(TextAlignment alignment, const Rect& box, float lineWidth) {
  switch (alignment) {
    case TextAlignment::UpperCenter:
    case TextAlignment::MiddleCenter:
    case TextAlignment::LowerCenter:
      return box.x + (box.width - lineWidth) * 0.5f;
    case TextAlignment::UpperRight:
    case TextAlignment::MiddleRight:
    case TextAlignment::LowerRight:
      return box.xMax() - lineWidth;
    default:
      return box.x;
  }
}

// The top of the block of lines.
float AlignTop(TextAlignment alignment, const Rect& box, float blockHeight) {
  switch (alignment) {
    case TextAlignment::MiddleLeft:
    case TextAlignment::MiddleCenter:
    case TextAlignment::MiddleRight:
      return box.center().y + blockHeight * 0.5f;
    case TextAlignment::LowerLeft:
    case TextAlignment::LowerCenter:
    case TextAlignment::LowerRight:
      return box.y + blockHeight;
    default:
      return box.yMax();
  }
}

}  // namespace

TextLayout LayoutText(Font& font, std::string_view text, const TextSettings& settings) {
  TextLayout layout;
  const int size = settings.pixelSize;
  if (size <= 0 || text.empty()) return layout;

  // Items of every paragraph, with the paragraph bounds.
  std::vector<Item> items;
  std::vector<std::pair<std::size_t, std::size_t>> paragraphs;
  std::size_t paragraphStart = 0;
  for (char32_t c : DecodeUtf8(text)) {
    if (c == U'\n') {
      paragraphs.emplace_back(paragraphStart, items.size());
      paragraphStart = items.size();
      continue;
    }
    if (c < 0x20 && c != U'\t') continue;  // carriage returns and other controls
    Item item = MakeItem(font, c, size);
    // Kerning needs two glyphs of the same font and never reaches back across a line feed.
    if (!items.empty() && items.back().font == item.font && item.glyph > 0 &&
        items.size() > paragraphStart) {
      item.kern = item.font->GlyphKerning(items.back().glyph, item.glyph, size);
    }
    items.push_back(item);
  }
  // Closes the last paragraph, which has no line feed of its own. Text ending in one thus gets an
  // empty last line: "a\n" has two.
  paragraphs.emplace_back(paragraphStart, items.size());

  const bool wrap = settings.wrap && settings.box.width > 0.0f;
  const float maxWidth = wrap ? settings.box.width : std::numeric_limits<float>::infinity();
  std::vector<Line> lines;
  float widest = 0.0f;
  for (const auto& [begin, end] : paragraphs) {
    // Measured before wrapping, so the preferred width doesn't depend on the box.
    widest = std::max(widest, MeasureLine(items, begin, end));
    WrapParagraph(items, begin, end, maxWidth, lines);
  }

  const FontMetrics metrics = font.Metrics(size);
  const float lineAdvance = metrics.LineHeight() * settings.lineSpacing;
  // There is at least one line here, so the subtraction can't wrap around. Three lines with
  // advance 20, ascent 15 and descent -5 make 2 * 20 + 20 = 60.
  const float blockHeight =
      static_cast<float>(lines.size() - 1) * lineAdvance + (metrics.ascent - metrics.descent);
  const float firstBaseline = AlignTop(settings.alignment, settings.box, blockHeight) - metrics.ascent;

  for (std::size_t n = 0; n < lines.size(); ++n) {
    const Line& line = lines[n];
    // Rounded from the exact position for each line, so rounding errors don't add up down the
    // block.
    const float baseline = std::round(firstBaseline - static_cast<float>(n) * lineAdvance);
    const float lineX = AlignX(settings.alignment, settings.box, line.width);
    float pen = 0.0f;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const Item& item = items[i];
      if (i > line.begin) pen += item.kern;
      if (!item.space) {
        const GlyphImage& glyph = item.font->Glyph(item.glyph, size);
        if (glyph.visible) {
          // Only the drawn position is rounded; the pen keeps its fraction so that spacing stays
          // true along the line.
          const float x = std::round(lineX + pen) + glyph.box.x;
          layout.quads.push_back({{x, baseline + glyph.box.y, glyph.box.width, glyph.box.height},
                                  glyph.uv, glyph.page, item.character});
        }
      }
      pen += item.advance;
    }
  }

  layout.lineCount = static_cast<int>(lines.size());
  layout.preferredSize = {widest, blockHeight};
  // Comes after the last Glyph call, so that any glyph images those calls added are included.
  font.ApplyAtlas();
  for (Font* fallback : font.Fallbacks()) {
    if (fallback) fallback->ApplyAtlas();
  }
  return layout;
}

}  // namespace eng
