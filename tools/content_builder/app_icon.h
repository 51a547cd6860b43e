// The game's icon: a tile holding a small solved picture (a heart) on a grid, drawn in code
// at any size. Desktop menus and browsers take the rounded tile; a phone's home screen cuts
// its own shape out of the maskable one, which fills the square and keeps the picture
// inside the middle circle every mask leaves (four fifths of the side across).
#pragma once

#include "engine/gfx/image.h"

namespace content {

enum class IconShape { Rounded, Maskable };

eng::Image DrawAppIcon(int side, IconShape shape = IconShape::Rounded);

}  // namespace content
