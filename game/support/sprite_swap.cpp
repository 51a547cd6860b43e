/*
 * Puts the on or off picture on an image widget that is looked up when first needed; without a
 * widget nothing happens.
 */
#include "game/support/sprite_swap.h"

#include "engine/core/game_object.h"
#include "engine/widgets/image_widget.h"

eng::ImageWidget* SpriteSwap::Image() {
  if (!image) image = gameObject().GetComponent<eng::ImageWidget>();
  return image;
}

void SpriteSwap::SetSprite(bool active) {
  if (eng::ImageWidget* widget = Image()) widget->SetSprite(active ? adtivatedSprite : deadtivatedSprite);
}
