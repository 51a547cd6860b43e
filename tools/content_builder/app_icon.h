// The game's icon for desktop menus: a rounded tile holding a small solved picture (a
// heart) on a grid, drawn in code at any size.
#pragma once

#include "engine/gfx/image.h"

namespace content {

eng::Image DrawAppIcon(int side);

}  // namespace content
