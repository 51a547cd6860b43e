#include "game/input/touch_info_image.h"

#include "engine/core/rect_transform.h"

namespace Gridlo {

void TouchInfoImage::Place(eng::Vec2 screenCentre) { transform().SetPosition(screenCentre); }

void TouchInfoImage::SetText(const std::string& str) {
  if (text) text->SetText(str);
}

}  // namespace Gridlo
