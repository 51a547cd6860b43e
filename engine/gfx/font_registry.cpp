#include "engine/gfx/font_registry.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/log.h"

namespace eng {
namespace {

std::optional<int> FindFace(const std::vector<FontFaceInfo>& faces, std::string_view family) {
  for (const FontFaceInfo& face : faces) {
    if (face.family == family) return face.index;
  }
  return std::nullopt;
}

}  // namespace

bool FontRegistry::Register(std::string name, std::unique_ptr<Font> font, bool makeDefault) {
  if (!font) {
    Log::Error("FontRegistry: no font given for \"" + name + "\"");
    return false;
  }
  if (Find(name)) {
    Log::Error("FontRegistry: a font named \"" + name + "\" is already registered");
    return false;
  }
  Font* added = font.get();
  added->ShareAtlas(glyphs_);
  entries_.push_back({std::move(name), std::move(font)});
  if (makeDefault || !default_) default_ = added;
  RelinkFallbacks();
  return true;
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

void FontRegistry::RelinkFallbacks() {
  for (const Entry& entry : entries_) {
    std::vector<Font*> others;
    if (default_ && default_ != entry.font.get()) others.push_back(default_);
    for (const Entry& other : entries_) {
      if (other.font != entry.font && other.font.get() != default_) others.push_back(other.font.get());
    }
    entry.font->SetFallbacks(std::move(others));
  }
}

bool FontRegistry::RegisterCjkCollection(const std::filesystem::path& path, std::string* error) {
  if (Find(kKoreanFaceFamily) || Find(kJapaneseFontName)) {
    if (error) *error = path.string() + ": its fonts are already registered";
    return false;
  }
  auto bytes = FontData::Map(path, error);
  if (!bytes) return false;
  const auto faces = ListFontFaces(bytes->bytes());
  const auto korean = FindFace(faces, kKoreanFaceFamily);
  const auto japanese = FindFace(faces, kJapaneseFaceFamily);
  if (!korean || !japanese) {
    if (error) {
      *error = path.string() + ": the collection lacks the face \"" +
               std::string(korean ? kJapaneseFaceFamily : kKoreanFaceFamily) + "\"";
    }
    return false;
  }
  std::string reason;
  auto koreanFont = Font::FromData(bytes, *korean, &reason);
  auto japaneseFont = koreanFont ? Font::FromData(bytes, *japanese, &reason) : nullptr;
  if (!koreanFont || !japaneseFont) {
    if (error) *error = path.string() + ": " + reason;
    return false;
  }
  Register(std::string(kKoreanFaceFamily), std::move(koreanFont), true);
  Register(std::string(kJapaneseFontName), std::move(japaneseFont));
  return true;
}

namespace {
FontRegistry* g_current = nullptr;
}  // namespace

FontRegistry* FontRegistry::Current() { return g_current; }
void FontRegistry::SetCurrent(FontRegistry* registry) { g_current = registry; }

}  // namespace eng
