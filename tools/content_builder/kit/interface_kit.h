// The named sprites of the interface: the kit's art and the icons the buttons show,
// packed into the atlas "kit" (Atlases/kit.json and its pages, see atlas_builder.h) with
// their 9-slice borders. The game fetches sprites by name (scenes/kit.h).
#pragma once

#include <string>
#include <vector>

#include "tools/content_builder/kit/icon_font.h"
#include "tools/content_builder/kit/kit_art.h"

namespace content::kit {

struct NamedSprite {
  std::string name;
  Art art;
};

// Sprite names of the icons are "icon_" + the icon font's name.
inline constexpr const char* kIconPrefix = "icon_";
// Side of an icon sprite in canvas units.
inline constexpr float kIconUnits = 48.0f;

// The icons buttons use, by the icon font's names.
const std::vector<std::string>& InterfaceIconNames();

std::vector<NamedSprite> BuildInterfaceKit(const IconFont& icons);

inline constexpr const char* kKitAtlasName = "kit";

// Packs every sprite into the kit's atlas under `resourceFolder`/Atlases.
void WriteInterfaceKit(const std::vector<NamedSprite>& sprites, const std::string& resourceFolder);

}  // namespace content::kit
