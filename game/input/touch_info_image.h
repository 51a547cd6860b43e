// The small label beside the finger during a stroke, showing the run's length (or "X"
// where letting go would mark nothing). The drag input decides where it stands.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/vec.h"
#include "engine/widgets/text.h"

namespace Gridlo {

class TouchInfoImage : public eng::Component {
 public:
  // Set in the scene.
  eng::Text* text = nullptr;

  // Its centre at this screen point.
  void Place(eng::Vec2 screenCentre);
  void SetText(const std::string& str);
};

}  // namespace Gridlo
