/*
 * Loads the clue font and registers it under the name by which ClueFont finds it; a failure to
 * find, load or register the file is logged as a warning and not passed on.
 */
#include "game/support/clue_font.h"

#include <string>

#include "engine/core/log.h"
#include "engine/gfx/font.h"
#include "engine/gfx/font_registry.h"
#include "engine/platform/resources.h"

namespace Gridlo {

void RegisterClueFont() {
  eng::FontRegistry* fonts = eng::FontRegistry::Current();
  // A repeated call does nothing once the name is registered.
  if (!fonts || fonts->Find(CLUE_FONT_NAME)) return;
  auto path = eng::Resources::Shared().Resolve(std::string(CLUE_FONT_FILE));
  if (!path) {
    eng::Log::Warning("The clue numbers' font is missing (" + path.error().message + "); they use the text font");
    return;
  }
  auto font = eng::Font::Load(path.value());
  if (!font) {
    eng::Log::Warning("The clue numbers' font cannot be used (" + font.error().message + "); they use the text font");
    return;
  }
  if (eng::Status added = fonts->Register(std::string(CLUE_FONT_NAME), std::move(font).value()); !added)
    eng::Log::Warning("The clue numbers' font: " + added.error().message);
}

// Looked up on each call, so the answer follows the current registry.
eng::Font* ClueFont() {
  eng::FontRegistry* fonts = eng::FontRegistry::Current();
  return fonts ? fonts->Find(CLUE_FONT_NAME) : nullptr;
}

}  // namespace Gridlo
