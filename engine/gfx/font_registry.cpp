/*
 * Owns the registered fonts and keeps them linked. Every registration ends in Register, which puts
 * the font on the shared atlas, settles the default and rebuilds all fallback lists. The two
 * collection methods first open both faces of a file and register them only when both could be
 * opened, so a bad file adds nothing. The fallback lists and the default are plain pointers into
 * the entries, which are only ever added to.
 */
#include "engine/gfx/font_registry.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/gfx/font_file_check.h"


namespace eng {
namespace {

// The names must match exactly; when several faces share a family, the first in the list wins.
std::optional<int> FindFace(const std::vector<FontFaceInfo>& faces, std::string_view family) {
  for (const FontFaceInfo& face : faces) {
    if (face.family == family) return face.index;
  }
  return std::nullopt;
}

}  // namespace

Status FontRegistry::Register(std::string name, std::unique_ptr<Font> font, bool makeDefault) {
  // Both refusals come before any change, so the registry stays as it was; the refused font is
  // destroyed with the parameter.
  if (!font) return Error{"FontRegistry: no font given for \"" + name + "\""};
  if (Find(name)) return Error{"FontRegistry: a font named \"" + name + "\" is already registered"};
  Font* added = font.get();
  added->ShareAtlas(glyphs_);
  entries_.push_back({std::move(name), std::move(font)});
  if (makeDefault || !default_) default_ = added;
  // The new font belongs in every other font's list, and a new default changes their order, so all
  // lists are rebuilt.
  RelinkFallbacks();
  return Status::Ok();
}

Font* FontRegistry::Find(std::string_view name) const {
  for (const Entry& entry : entries_) {
    if (entry.name == name) return entry.font.get();
  }
  return nullptr;
}

std::vector<std::string> FontRegistry::Names() const {
  std::vector<std::string> names;
  for (const Entry& entry : entries_) names.push_back(entry.name);
  return names;
}

int FontRegistry::FacesSetUp() const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& entry) {
    return entry.font->State() != Font::FaceState::NotSetUp;
  }));
}

void FontRegistry::RelinkFallbacks() {
  for (const Entry& entry : entries_) {
    std::vector<Font*> others;
    // With A as default and B and C registered after it, A falls back on B then C, B on A then C,
    // and C on A then B. A font is never in its own list.
    if (default_ && default_ != entry.font.get()) others.push_back(default_);
    for (const Entry& other : entries_) {
      if (other.font != entry.font && other.font.get() != default_) others.push_back(other.font.get());
    }
    entry.font->SetFallbacks(std::move(others));
  }
}

Result<FontRegistry::CjkFaces> FontRegistry::OpenCjkFaces(const std::filesystem::path& path) {
  auto bytes = FontData::Map(path);
  if (!bytes) return bytes.error();
  // A file that is no font collection at all is said so, not reported as missing a face.
  if (const Result<int> collection = CheckFontCollection(bytes.value()->bytes()); !collection)
    return Error{path.string() + ": " + collection.error().message};
  const auto faces = ListFontFaces(bytes.value()->bytes());
  const auto korean = FindFace(faces, kKoreanFaceFamily);
  const auto japanese = FindFace(faces, kJapaneseFaceFamily);
  if (!korean || !japanese) {
    // When both faces are missing, the message names the Korean one.
    return Error{path.string() + ": the collection lacks the face \"" +
                 std::string(korean ? kJapaneseFaceFamily : kKoreanFaceFamily) + "\""};
  }
  // Both fonts are made from the same mapped data, so the file is mapped once for the two.
  auto koreanFont = Font::FromData(bytes.value(), *korean);
  if (!koreanFont) return Error{path.string() + ": " + koreanFont.error().message};
  auto japaneseFont = Font::FromData(bytes.value(), *japanese);
  if (!japaneseFont) return Error{path.string() + ": " + japaneseFont.error().message};
  return CjkFaces{std::move(koreanFont).value(), std::move(japaneseFont).value()};
}

Status FontRegistry::RegisterCjkCollection(const std::filesystem::path& path) {
  // Checked before the file is opened: a clash found only at the second Register would leave the
  // Korean font added and already the default.
  if (Find(kKoreanFaceFamily) || Find(kJapaneseFontName)) {
    return Error{path.string() + ": its fonts are already registered"};
  }
  auto faces = OpenCjkFaces(path);
  if (!faces) return faces.error();
  if (Status added = Register(std::string(kKoreanFaceFamily), std::move(faces.value().korean), true);
      !added) {
    return added;
  }
  return Register(std::string(kJapaneseFontName), std::move(faces.value().japanese));
}

Status FontRegistry::RegisterCjkSpares(const std::filesystem::path& path) {
  // Both spares take their family name plus the suffix, so the Japanese one does not clash with
  // the first copy, which goes by kJapaneseFontName.
  const std::string korean = std::string(kKoreanFaceFamily).append(kSpareSuffix);
  const std::string japanese = std::string(kJapaneseFaceFamily).append(kSpareSuffix);
  if (Find(korean) || Find(japanese)) return Error{path.string() + ": spares are already registered"};
  auto faces = OpenCjkFaces(path);
  if (!faces) return faces.error();
  if (Status added = Register(korean, std::move(faces.value().korean)); !added) return added;
  return Register(japanese, std::move(faces.value().japanese));
}

namespace {
// Not owned: whoever sets it must reset it to null before the registry is destroyed.
FontRegistry* g_current = nullptr;
}  // namespace

FontRegistry* FontRegistry::Current() { return g_current; }
void FontRegistry::SetCurrent(FontRegistry* registry) { g_current = registry; }

}  // namespace eng
