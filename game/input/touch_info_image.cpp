#include "game/input/touch_info_image.h"

#include <cmath>

#include "engine/core/rect_transform.h"

namespace Gridlo {

// On whole pixels, so its digits are drawn alike wherever it stands.
void TouchInfoImage::Place(eng::Vec2 screenCentre) {
  transform().SetPosition({std::round(screenCentre.x), std::round(screenCentre.y)});
}

void TouchInfoImage::SetText(const std::string& str) {
  if (text) text->SetText(str);
}

}  // namespace Gridlo
