/*
 * Turns the glyphs of a font face into atlas pictures and gives the metrics and kerning that go
 * with them, through stb_truetype. A face is opened after a light check of its directory and
 * names; the first call that needs glyph data runs the full check and fills the stbtt_fontinfo,
 * and the outcome is remembered as ready or damaged. A glyph request then goes to the cache and,
 * on a miss, through rasterising and packing into the current atlas. Scale, Exists and Rasterise
 * read that stbtt_fontinfo, so they must come after Ready has returned true.
 */
#include "engine/gfx/font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "engine/core/log.h"
#include "engine/gfx/font_file_check.h"

namespace eng {
namespace {

constexpr int kPlatformMicrosoft = 3;
constexpr int kEncodingUnicodeBmp = 1;
constexpr int kLanguageEnglishUs = 0x409;
constexpr int kNameFamily = 1;
constexpr int kNameFull = 4;

// Cuts the code into groups of 6 bits behind a lead byte that tells the length. For example 0x20AC
// becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Name-table strings of the Microsoft platform are UTF-16 big-endian.
std::string Utf16BeToUtf8(const char* data, int length) {
  std::string out;
  const auto unit = [&](int i) {
    return static_cast<char32_t>((static_cast<unsigned char>(data[i]) << 8) |
                                 static_cast<unsigned char>(data[i + 1]));
  };
  // Needs two bytes for each unit, so an odd byte at the end is dropped.
  for (int i = 0; i + 1 < length; i += 2) {
    char32_t code = unit(i);
    if (code >= 0xD800 && code <= 0xDBFF && i + 3 < length) {
      const char32_t low = unit(i + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        // Each half of a surrogate pair carries 10 bits: D83D DE00 gives 0x10000 + (0x3D << 10) +
        // 0x200 = 0x1F600.
        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        // Skips the low half; the loop's own step skips the high one.
        i += 2;
      }
    }
    AppendUtf8(out, code);
  }
  return out;
}

// stb_truetype reads fonts without bounds checks, so every face is checked before it is
// handed over (font_file_check.h): its directory and names before they are read, the
// rest before the face is set up.

// A name of a face whose directory passed CheckFontDirectory. Reading names takes only the
// face's place in the file (the name table is found from there), not a set-up face.
std::string FaceName(std::span<const std::uint8_t> bytes, int faceIndex, int nameId) {
  stbtt_fontinfo names{};
  // The library's field is not const, though looking up a name only reads through it.
  names.data = const_cast<unsigned char*>(bytes.data());
  names.fontstart = stbtt_GetFontOffsetForIndex(bytes.data(), faceIndex);
  int length = 0;
  // Matches this one platform, encoding and language exactly; a face named otherwise gets an empty
  // string. The length comes back in bytes, not characters.
  const char* name = stbtt_GetFontNameString(&names, &length, kPlatformMicrosoft,
                                             kEncodingUnicodeBmp, kLanguageEnglishUs, nameId);
  return name ? Utf16BeToUtf8(name, length) : std::string();
}

// A file that fails the collection check counts as zero faces, so ListFontFaces returns an empty
// list for it.
int CountFaces(std::span<const std::uint8_t> bytes) {
  const Result<int> faces = CheckFontCollection(bytes);
  return faces ? faces.value() : 0;
}

// The full check has to pass before stbtt_InitFont runs, because that call already follows offsets
// found in the file. On failure `info` must not be used.
Status InitFace(std::span<const std::uint8_t> bytes, int faceIndex, stbtt_fontinfo& info) {
  if (Status sound = CheckFontFace(bytes, faceIndex); !sound) return sound;
  const int offset = stbtt_GetFontOffsetForIndex(bytes.data(), faceIndex);
  if (offset < 0 || static_cast<std::size_t>(offset) >= bytes.size() ||
      !stbtt_InitFont(&info, bytes.data(), offset)) {
    return Error{"face " + std::to_string(faceIndex) + " is damaged"};
  }
  return Status::Ok();
}

// Size in the high 32 bits, glyph in the low 32. The glyph is narrowed to 32 bits first, or
// kMissingBox (-1) would spread its sign over the size: at 16 px its key is 0x00000010FFFFFFFF.
std::uint64_t GlyphKey(int glyph, int pixelSize) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(pixelSize)) << 32) |
         static_cast<std::uint32_t>(glyph);
}

// The stand-in box for characters no font can show, sized from the em.
struct BoxShape {
  int width = 0;
  int height = 0;
  int stroke = 0;
  float margin = 0.0f;

  float Advance() const { return static_cast<float>(width) + 2.0f * margin; }
};

// At 20 px this gives a box 10 wide and 14 high with a stroke of 1 and a margin of 1, so an
// advance of 12. The minimum of 3 x 4 leaves a hole inside a stroke of 1 even at the smallest
// sizes.
BoxShape BoxFor(int pixelSize) {
  const float em = static_cast<float>(pixelSize);
  return {std::max(3, static_cast<int>(std::lround(em * 0.5f))),
          std::max(4, static_cast<int>(std::lround(em * 0.7f))), std::max(1, pixelSize / 14),
          std::max(1.0f, std::round(em * 0.05f))};
}

// A hollow rectangle, top row first.
std::vector<std::uint8_t> BoxBitmap(int width, int height, int stroke) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool edge = x < stroke || y < stroke || x >= width - stroke || y >= height - stroke;
      pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
             static_cast<std::size_t>(x)] = edge ? 255 : 0;
    }
  }
  return pixels;
}

}  // namespace

std::vector<FontFaceInfo> ListFontFaces(std::span<const std::uint8_t> bytes) {
  std::vector<FontFaceInfo> faces;
  const int count = CountFaces(bytes);
  for (int i = 0; i < count; ++i) {
    if (!CheckFontDirectory(bytes, i)) continue;
    // Damaged faces are skipped but `i` is kept, so an entry's index can differ from its position
    // in the list; pass the index to FromData.
    faces.push_back({i, FaceName(bytes, i, kNameFamily), FaceName(bytes, i, kNameFull)});
  }
  return faces;
}

// The state leaves NotSetUp once, for Ready or Damaged, and does not change again. Font's const
// methods can still set the face up, since their constness stops at the pointer to this struct.
struct Font::Impl {
  // Must live as long as `info`, which keeps a plain pointer into these bytes.
  std::shared_ptr<const FontData> data;
  int faceIndex = 0;
  std::string family;
  FaceState state = FaceState::NotSetUp;
  Status setUp;  // why the face cannot be used, once it is found damaged
  stbtt_fontinfo info{};  // valid once Ready
  std::shared_ptr<GlyphAtlas> atlas = std::make_shared<GlyphAtlas>();
  std::vector<std::shared_ptr<GlyphAtlas>> earlierAtlases;  // hold glyphs placed before a ShareAtlas
  // Keyed by GlyphKey. Entries are not erased and a rehash does not move them, so references
  // returned by Glyph hold for the font's lifetime.
  std::unordered_map<std::uint64_t, GlyphImage> glyphs;
  std::vector<Font*> fallbacks;
  bool warnedOversize = false;

  // Sets the face up on the first call, naming it in the log when it is damaged; whether
  // it can be used. For the first use by a text.
  bool Ready();
  // Does not log; Ready does that, and SetUp leaves it to its caller.
  void SetUpFace();
  // For a face found damaged: the first usable fallback's, else a plain em's.
  FontMetrics StandInMetrics(int pixelSize);
  // Only for a Ready face.
  bool Exists(int glyph) const { return glyph >= 0 && glyph < info.numGlyphs; }

  // Pixels per font unit: an em of 2048 units at 16 px gives 16 / 2048 = 0.0078125. Needs a Ready
  // face.
  float Scale(int pixelSize) const {
    return stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(pixelSize));
  }

  GlyphImage Rasterise(int glyph, int pixelSize);
  GlyphImage MakeBox(int pixelSize);
  static bool FitsAtlas(int width, int height) {
    return width <= GlyphAtlas::kMaxPageSide && height <= GlyphAtlas::kMaxPageSide;
  }
  // Packs the coverage into the atlas; a glyph that cannot go there stays invisible.
  void Place(GlyphImage& image, int width, int height, std::span<const std::uint8_t> coverage);
  void WarnTooLarge(int width, int height);
};

void Font::Impl::SetUpFace() {
  setUp = InitFace(data->bytes(), faceIndex, info);
  state = setUp ? FaceState::Ready : FaceState::Damaged;
}

bool Font::Impl::Ready() {
  // The damage is logged in the call that discovers it. When SetUp or Load found it earlier, the
  // state has already moved on and nothing is logged here.
  if (state == FaceState::NotSetUp) {
    SetUpFace();
    if (!setUp) {
      const std::string name = family.empty() ? "face " + std::to_string(faceIndex) : family;
      Log::Error("Font " + name + " cannot be used (" + setUp.error().message +
                 "); its text is drawn with the other fonts");
    }
  }
  return state == FaceState::Ready;
}

FontMetrics Font::Impl::StandInMetrics(int pixelSize) {
  for (Font* fallback : fallbacks) {
    // Metrics is called on a fallback just when that is Ready, so it does not come back to this
    // method; two damaged fonts naming each other as fallbacks cannot loop.
    if (fallback && fallback->impl_->Ready()) return fallback->Metrics(pixelSize);
  }
  const float em = static_cast<float>(pixelSize);
  // At 20 px this is 17.6 above and 2.4 below the baseline, a line height of exactly one em.
  return {0.88f * em, -0.12f * em, 0.0f};
}

void Font::Impl::WarnTooLarge(int width, int height) {
  if (warnedOversize) return;
  Log::Warning("Font " + family + ": a " + std::to_string(width) + " x " + std::to_string(height) +
               " glyph does not fit the atlas and is not drawn");
  warnedOversize = true;
}

// On failure the image keeps its box and advance and merely stays invisible, so the text around it
// does not shift.
void Font::Impl::Place(GlyphImage& image, int width, int height,
                       std::span<const std::uint8_t> coverage) {
  const auto slot = FitsAtlas(width, height) ? atlas->Add(width, height, coverage) : std::nullopt;
  if (!slot) {
    WarnTooLarge(width, height);
    return;
  }
  image.visible = true;
  image.page = slot->page;
  image.uv = slot->uv;
}

GlyphImage Font::Impl::Rasterise(int glyph, int pixelSize) {
  GlyphImage image;
  const float scale = Scale(pixelSize);
  int advance = 0;
  int bearing = 0;
  stbtt_GetGlyphHMetrics(&info, glyph, &advance, &bearing);
  // Set before the early returns, so spaces and glyphs too large to draw still move the pen.
  image.advance = static_cast<float>(advance) * scale;
  if (stbtt_IsGlyphEmpty(&info, glyph)) return image;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  // With y down, y0 is the top edge: y0 = -12 and y1 = 3 give a height of 15 and, turned to y up,
  // a box whose bottom is at -3.
  stbtt_GetGlyphBitmapBox(&info, glyph, scale, scale, &x0, &y0, &x1, &y1);
  const int width = x1 - x0;
  const int height = y1 - y0;
  if (width <= 0 || height <= 0) return image;
  // Boxes stb_truetype gives are y down from the baseline; ours are y up.
  image.box = {static_cast<float>(x0), static_cast<float>(-y1), static_cast<float>(width),
               static_cast<float>(height)};
  // Tested before the coverage buffer is allocated, so an oversized glyph costs neither memory nor
  // rasterising.
  if (!FitsAtlas(width, height)) {
    WarnTooLarge(width, height);
    return image;
  }
  std::vector<std::uint8_t> coverage(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  stbtt_MakeGlyphBitmap(&info, coverage.data(), width, height, width, scale, scale, glyph);
  Place(image, width, height, coverage);
  return image;
}

// Uses nothing of the face, so a damaged font can still supply the box. It stands on the baseline,
// one margin in from the pen.
GlyphImage Font::Impl::MakeBox(int pixelSize) {
  const BoxShape shape = BoxFor(pixelSize);
  GlyphImage image;
  image.advance = shape.Advance();
  image.box = {shape.margin, 0.0f, static_cast<float>(shape.width),
               static_cast<float>(shape.height)};
  if (!FitsAtlas(shape.width, shape.height)) {
    WarnTooLarge(shape.width, shape.height);
    return image;
  }
  Place(image, shape.width, shape.height, BoxBitmap(shape.width, shape.height, shape.stroke));
  return image;
}

Font::Font(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Font::~Font() = default;

Result<std::unique_ptr<Font>> Font::FromBytes(FontBytes bytes, int faceIndex) {
  return FromData(FontData::Own(std::move(bytes)), faceIndex);
}

Result<std::unique_ptr<Font>> Font::FromData(std::shared_ptr<const FontData> data, int faceIndex) {
  if (!data || data->bytes().empty()) return Error{"font data is empty"};
  if (Status face = CheckFontDirectory(data->bytes(), faceIndex); !face) return face.error();
  auto impl = std::make_unique<Impl>();
  // Names are read after the directory check and before `data` is moved away below.
  impl->family = FaceName(data->bytes(), faceIndex, kNameFamily);
  impl->data = std::move(data);
  impl->faceIndex = faceIndex;
  return std::unique_ptr<Font>(new Font(std::move(impl)));
}

Result<std::unique_ptr<Font>> Font::Load(const std::filesystem::path& path, int faceIndex) {
  auto data = FontData::Map(path);
  // Map's message already names the path, so it is passed on without the prefix the later errors
  // get.
  if (!data) return data.error();
  auto font = FromData(std::move(data).value(), faceIndex);
  if (!font) return Error{path.string() + ": " + font.error().message};
  if (const Status& usable = font.value()->SetUp(); !usable) {
    return Error{path.string() + ": " + usable.error().message};
  }
  return font;
}

const std::string& Font::FamilyName() const { return impl_->family; }
int Font::FaceIndex() const { return impl_->faceIndex; }

Font::FaceState Font::State() const { return impl_->state; }

const Status& Font::SetUp() {
  if (impl_->state == FaceState::NotSetUp) impl_->SetUpFace();
  return impl_->setUp;
}

FontMetrics Font::Metrics(int pixelSize) const {
  if (!impl_->Ready()) return impl_->StandInMetrics(pixelSize);
  int ascent = 0, descent = 0, lineGap = 0;
  stbtt_GetFontVMetrics(&impl_->info, &ascent, &descent, &lineGap);
  const float scale = impl_->Scale(pixelSize);
  return {static_cast<float>(ascent) * scale, static_cast<float>(descent) * scale,
          static_cast<float>(lineGap) * scale};
}

int Font::GlyphIndex(char32_t character) const {
  // The limit is the last Unicode code point, which also keeps the cast to int in range. A damaged
  // face answers 0, the same as a missing glyph.
  if (character > 0x10FFFF || !impl_->Ready()) return 0;
  return stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(character));
}

float Font::GlyphAdvance(int glyph, int pixelSize) const {
  if (pixelSize <= 0) return 0.0f;
  // Answered before Ready, as in Glyph. This and the glyph path below use the same formulas as
  // MakeBox and Rasterise, so measured and drawn text agree.
  if (glyph == kMissingBox) return BoxFor(pixelSize).Advance();
  if (!impl_->Ready() || !impl_->Exists(glyph)) return 0.0f;
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&impl_->info, glyph, &advance, &bearing);
  return static_cast<float>(advance) * impl_->Scale(pixelSize);
}

float Font::GlyphKerning(int left, int right, int pixelSize) const {
  // Leaves out glyph 0, which means no glyph, and kMissingBox, which is negative; neither has
  // kerning.
  if (left <= 0 || right <= 0 || !impl_->Ready() || !impl_->Exists(left) ||
      !impl_->Exists(right)) {
    return 0.0f;
  }
  return static_cast<float>(stbtt_GetGlyphKernAdvance(&impl_->info, left, right)) *
         impl_->Scale(pixelSize);
}

float Font::Kerning(char32_t left, char32_t right, int pixelSize) const {
  return GlyphKerning(GlyphIndex(left), GlyphIndex(right), pixelSize);
}

const GlyphImage& Font::Glyph(int glyph, int pixelSize) {
  static const GlyphImage kNothing;
  // Refused requests share one empty image and are not cached. The upper size limit also bounds
  // the buffers that rasterising allocates.
  if (pixelSize <= 0 || pixelSize > kMaxPixelSize ||
      (glyph != kMissingBox && (!impl_->Ready() || !impl_->Exists(glyph)))) {
    return kNothing;
  }
  const std::uint64_t key = GlyphKey(glyph, pixelSize);
  auto found = impl_->glyphs.find(key);
  if (found != impl_->glyphs.end()) return found->second;
  GlyphImage image = glyph == kMissingBox ? impl_->MakeBox(pixelSize)
                                          : impl_->Rasterise(glyph, pixelSize);
  // Invisible results are stored too, so a space or a glyph that did not fit is not worked out
  // again.
  return impl_->glyphs.emplace(key, image).first->second;
}

void Font::ApplyAtlas() { impl_->atlas->ApplyChanges(); }
const GlyphAtlas& Font::Atlas() const { return *impl_->atlas; }

void Font::ShareAtlas(std::shared_ptr<GlyphAtlas> atlas) {
  if (!atlas || atlas == impl_->atlas) return;
  // Cached images point at pages of the old atlas, so it has to stay alive once it has any. With
  // no pages nothing can refer to it and it is let go.
  if (impl_->atlas->PageCount() > 0) impl_->earlierAtlases.push_back(std::move(impl_->atlas));
  impl_->atlas = std::move(atlas);
}

void Font::SetFallbacks(std::vector<Font*> fallbacks) { impl_->fallbacks = std::move(fallbacks); }
const std::vector<Font*>& Font::Fallbacks() const { return impl_->fallbacks; }

}  // namespace eng
