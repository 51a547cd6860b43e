#include "game/input/touch_info_image.h"

#include "engine/core/engine.h"
#include "engine/core/rect_transform.h"

namespace Gridlo {

void TouchInfoImage::Awake() {
  const float screenHeight = eng::Engine::HasCurrent() ? eng::Engine::Current().ScreenSize().y : 0.0f;
  plusPos = {0.0f, screenHeight / 10.0f, 0.0f};
}

void TouchInfoImage::SetPosition(eng::Vec3 wPos) { transform().SetPosition((wPos + plusPos).xy()); }

void TouchInfoImage::SetText(const std::string& str) {
  if (text) text->SetText(str);
}

}  // namespace Gridlo
