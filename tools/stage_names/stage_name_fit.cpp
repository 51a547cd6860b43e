/*
 * Lays names out as single lines and compares the span of their ink with the room the stage list
 * leaves. Load registers the font collection that Width later draws its faces from, Fault runs
 * Width over the languages, and the two room functions derive the limits from StageListLayout.
 */
#include "tools/stage_names/stage_name_fit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/gfx/text_layout.h"
#include "game/ui/stage_list_layout.h"

namespace stage_names {
namespace {

// Canvas pixels per unit on the phones the game is made for, from small to large screens.
constexpr float kScreenScales[] = {1.0f, 1.25f, 4.0f / 3.0f, 1.5f, 2.0f, 2.25f, 3.0f};

}  // namespace

eng::Result<std::unique_ptr<StageNameFit>> StageNameFit::Load(const std::filesystem::path& cjkCollection) {
  auto fit = std::make_unique<StageNameFit>();
  if (eng::Status registered = fit->fonts_.RegisterCjkCollection(cjkCollection); !registered) {
    return registered.error();
  }
  return fit;
}

float StageNameFit::Width(std::string_view name, int language) {
  // Index 2 is Japanese in kLanguageNames; the other two languages share the default face.
  eng::Font* font = language == 2 ? fonts_.Find(eng::kJapaneseFontName) : fonts_.Default();
  if (font == nullptr || name.empty()) return 0.0f;
  float widest = 0.0f;
  for (const float scale : kScreenScales) {
    eng::TextSettings settings;
    // Pixel sizes are whole numbers, so the scales do not agree once divided back: a font size of
    // 18 at scale 1.25 gives 22.5, is laid out at 23 and measures like 18.4 units.
    settings.pixelSize = static_cast<int>(std::lround(static_cast<float>(StageListLayout::NAME_FONT_SIZE) * scale));
    settings.box = {0.0f, 0.0f, 0.0f, 0.0f};  // no width: one line, never wrapped
    settings.wrap = false;
    // The drawn glyphs, not their advances: a name may reach the room's edge with its ink.
    const eng::TextLayout layout = eng::LayoutText(*font, name, settings);
    // A layout without quads has no ink, and front() below needs at least one.
    if (layout.quads.empty()) continue;
    float left = layout.quads.front().screen.x;
    float right = layout.quads.front().screen.xMax();
    for (const eng::GlyphQuad& quad : layout.quads) {
      left = std::min(left, quad.screen.x);
      right = std::max(right, quad.screen.xMax());
    }
    widest = std::max(widest, (right - left) / scale);
  }
  return widest;
}

std::string StageNameFit::Fault(const std::array<std::string, 3>& names, float room) {
  // Stops at the first language that is too wide, so a stage yields at most one message.
  for (std::size_t language = 0; language < names.size(); ++language) {
    const float width = Width(names[language], static_cast<int>(language));
    if (width <= room) continue;
    char measures[96];
    // Rounding the width up keeps the message sensible: 80.2 in a room of 80 reads as 81, not 80.
    std::snprintf(measures, sizeof measures, " is %.0f wide at size %d; the stage list has room for %.0f",
                  static_cast<double>(std::ceil(width)), StageListLayout::NAME_FONT_SIZE, static_cast<double>(room));
    return std::string(kLanguageNames[language]) + " name \"" + names[language] + "\"" + measures;
  }
  return {};
}

float NormalStageNameRoom() {
  return StageListLayout::NameRoom(StageListLayout::SIZE, StageListLayout::NAME_BOX_WIDTH);
}

float BigStageNameRoom(int xCount) {
  return StageListLayout::NameRoom(StageListLayout::BigStageWidth(xCount, StageListLayout::PAGE_WIDTH),
                                   StageListLayout::BIG_NAME_BOX_WIDTH);
}

}  // namespace stage_names
