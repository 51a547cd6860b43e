#include "tools/content_builder/kit/icon_font.h"

#include <regex>

#include "tools/content_builder/content_error.h"
#include "tools/content_builder/kit/glyph_pictures.h"
#include "tools/content_builder/text_file.h"

namespace content::kit {

std::map<std::string, char32_t> ParseIconCodepoints(const std::string& text) {
  static const std::regex entry("\"([a-z0-9_]+)\"\\s*:\\s*([0-9a-fA-F]{4,6})\\s*,?");
  std::map<std::string, char32_t> codepoints;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), entry); it != std::sregex_iterator(); ++it)
    codepoints.emplace((*it)[1].str(), static_cast<char32_t>(std::stoul((*it)[2].str(), nullptr, 16)));
  return codepoints;
}

IconFont IconFont::Load(const std::filesystem::path& fontFile, const std::filesystem::path& codepointFile) {
  IconFont icons;
  auto font = eng::Font::Load(fontFile);
  if (!font) throw ContentError(fontFile.string(), "cannot read the icon font (" + font.error().message + ")");
  icons.font_ = std::move(font).value();
  icons.codepoints_ = ParseIconCodepoints(ReadTextFile(codepointFile.string()));
  if (icons.codepoints_.empty()) throw ContentError(codepointFile.string(), "no icon names found");
  icons.fontPath_ = fontFile.string();
  return icons;
}

eng::Image IconFont::Icon(const std::string& name, int side) const {
  const auto found = codepoints_.find(name);
  if (found == codepoints_.end()) throw ContentError(fontPath_, "no icon named \"" + name + "\"");
  const int glyph = font_->GlyphIndex(found->second);
  if (glyph == 0) throw ContentError(fontPath_, "icon \"" + name + "\" has no glyph");
  eng::Image icon(side, side);
  // The em square stands on the baseline, one clear pixel inside the picture so that icons
  // drawn to the em's edge are not cut by the 9-slice or the texture's edge sampling.
  DrawGlyph(*font_, glyph, side - 2, icon, 1.0f, 1.0f);
  return icon;
}

}  // namespace content::kit
