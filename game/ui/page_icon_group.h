// The row of dots under the stage list: one per page, the current one lit (its own
// picture when the scene gives one, else only its colour).
#pragma once

#include <vector>

#include "engine/core/prefab.h"
#include "engine/gfx/sprite.h"
#include "engine/widgets/image_widget.h"

class PageIconGroup : public eng::Component {
 public:
  // Set in the scene.
  eng::Prefab<eng::ImageWidget> pageIconTemplate;
  eng::Color onColor{1, 1, 1, 1};
  eng::Color offColor{1, 1, 1, 0.4f};
  eng::Sprite onSprite;
  eng::Sprite offSprite;

  void SetUp(int pageCount);
  void SetPage(int page);
  int PageCount() const { return static_cast<int>(pageIcons.size()); }

 private:
  std::vector<eng::ImageWidget*> pageIcons;
  bool isSetUp = false;
};
