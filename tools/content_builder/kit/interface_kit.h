// The named sprites of the interface: the kit's art and the icons the buttons show,
// packed with their 9-slice borders into the atlas "kit" (Atlases/kit.json and its pages,
// see atlas_builder.h), and the kit's few large pictures into "kit_pictures". The game
// fetches sprites by name from either (scenes/kit.h).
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
// The large pictures each shown on a page or two (the locked stage card, the rings, the
// spark) go on a page of their own: a page that shows none of them never decodes them, and
// no page holds the whole kit's pixels at once while it is decoded.
inline constexpr const char* kKitPicturesAtlasName = "kit_pictures";
bool IsKitPicture(const std::string& spriteName);

// Packs every sprite into the kit's two atlases under `resourceFolder`/Atlases.
void WriteInterfaceKit(const std::vector<NamedSprite>& sprites, const std::string& resourceFolder);

}  // namespace content::kit
