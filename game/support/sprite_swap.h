// An image that shows one of two pictures, on or off (page dots, pad buttons).
#pragma once

#include "engine/core/component.h"
#include "engine/gfx/sprite.h"

namespace eng {
class ImageWidget;
}

class SpriteSwap : public eng::Component {
 public:
  // Set in the scene.
  eng::Sprite adtivatedSprite;
  eng::Sprite deadtivatedSprite;
  eng::ImageWidget* image = nullptr;

  // The image widget; the one on the same object when none was set, found once.
  eng::ImageWidget* Image();
  void SetSprite(bool active);
};
