// The small label floating above the finger during a stroke, showing the run's length
// (or "X" where letting go would mark nothing).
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

  // A tenth of the screen height above the finger, fixed when the label is made.
  eng::Vec3 PLUS_POS() const { return plusPos; }

  void Awake() override;
  // A tenth of the screen height above `wPos`, kept whole on screen.
  void SetPosition(eng::Vec3 wPos);
  void SetText(const std::string& str);

 private:
  eng::Vec3 plusPos;
};

}  // namespace Gridlo
