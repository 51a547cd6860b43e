#include "game/input/touch_info_image.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/rect.h"
#include "engine/core/rect_transform.h"

namespace Gridlo {

void TouchInfoImage::Awake() {
  const float screenHeight = eng::Engine::HasCurrent() ? eng::Engine::Current().ScreenSize().y : 0.0f;
  plusPos = {0.0f, screenHeight / 10.0f, 0.0f};
}

void TouchInfoImage::SetPosition(eng::Vec3 wPos) {
  eng::Vec2 position = (wPos + plusPos).xy();
  // Near the screen's edges the label stays whole on screen, so the length can be read.
  if (eng::Engine::HasCurrent()) {
    const eng::Vec2 screen = eng::Engine::Current().ScreenSize();
    const eng::Vec2 half = transform().ScreenBounds().size() * 0.5f;
    if (screen.x > 2 * half.x) position.x = std::clamp(position.x, half.x, screen.x - half.x);
    if (screen.y > 2 * half.y) position.y = std::clamp(position.y, half.y, screen.y - half.y);
  }
  transform().SetPosition(position);
}

void TouchInfoImage::SetText(const std::string& str) {
  if (text) text->SetText(str);
}

}  // namespace Gridlo
