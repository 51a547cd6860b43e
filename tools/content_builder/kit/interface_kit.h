// The named sprites of the interface: the kit's art and the icons the buttons show,
// written to the resource folder as Sprites/<name>.png with an index, Sprites/kit.json:
//   {"pixelsPerUnit": 3, "sprites": {"<name>": {"border": [left, bottom, right, top]}}}
// (borders in pixels). The game fetches sprites by name (scenes/kit.h).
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

// Writes every sprite and the index into `folder` (emptied first).
void WriteInterfaceKit(const std::vector<NamedSprite>& sprites, const std::string& folder);

}  // namespace content::kit
