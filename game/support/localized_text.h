// Puts the localized text of a key into the text on its object whenever it is shown,
// in the language's font, so labels built with the scene follow the device language.
#pragma once

#include <string>

#include "engine/core/component.h"

class LocalizedText : public eng::Component {
 public:
  // Set in the scene.
  std::string key;

  void OnEnable() override;
};
