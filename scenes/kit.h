// The interface kit the content builder makes (the atlases Atlases/kit.json for the
// controls and Atlases/kit_pictures.json for a few large pictures): sprites
// by name with their 9-slice borders, and the game's button built from them: a tinted
// face, an icon and, where a player could hesitate, a localized label.
#pragma once

#include <memory>
#include <string>

#include "engine/core/color.h"
#include "engine/core/game_object.h"
#include "engine/core/vec.h"
#include "engine/gfx/sprite.h"

class PageIconGroup;

namespace eng {
class Button;
class ImageWidget;
class RawImage;
}  // namespace eng

namespace scenes::kit {

// The sprite of that name. A name the kit does not have gives one warning and a sprite
// without a texture, which draws as a plain rectangle, so a page still works.
eng::Sprite Sprite(const std::string& name);
// The sprite alone in a texture of its own, for raw images (the locked gallery card).
std::shared_ptr<eng::Texture> Texture(const std::string& name);
// Sprite pixels per canvas unit: the kit is drawn larger than its layout size.
float PixelsPerUnit();

// An image showing the sprite, 9-sliced when it has a border, tinted with `color`.
eng::ImageWidget* AddSprite(eng::GameObject& object, const std::string& name,
                            eng::Color color = eng::Color::White());
// An icon ("icon_" + the icon font's name), `sizeUnits` square, centred in the object.
eng::ImageWidget* AddIcon(eng::GameObject& object, const std::string& icon, eng::Color ink,
                          float sizeUnits);

struct ButtonLook {
  eng::Color plate;
  eng::Color ink;
  std::string icon;      // icon font name, empty for none
  std::string labelKey;  // localization key of the label, empty for none
  std::string face = "face";
  int fontSize = 26;
  float iconUnits = 36.0f;
};

// A kit button placed in `parent` like PlacedChild; its label is a child named
// `name` + "Label" and its icon `name` + "Icon".
eng::Button* AddKitButton(eng::GameObject& parent, const std::string& name, eng::Vec2 anchor,
                          eng::Vec2 offset, eng::Vec2 size, const ButtonLook& look);

// Page dots in `row`: a centred horizontal row of the kit's dots that `PageIconGroup` fills,
// one a page, the current one in the accent colour and the others in `offColor`.
PageIconGroup* AddPageDots(eng::GameObject& row, eng::Color offColor);

}  // namespace scenes::kit
