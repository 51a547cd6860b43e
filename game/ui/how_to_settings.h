// The settings the tutorial switches off while it shows, and the values it must give
// back. The values are kept in the preference store until they are given back, so that
// a run ended during the tutorial returns them at the next start-up.
#pragma once

#include <optional>

namespace HowToSettings {

struct Values {
  bool autoCheck = true;
  bool autoFill = true;
  bool mapColor = true;
  bool operator==(const Values&) const = default;
};

Values Current();
void Apply(const Values& values);

// Stored under "HowToBeforeAutoCheck", "HowToBeforeAutoFill", "HowToBeforeMapColor".
void Remember(const Values& values);
std::optional<Values> Remembered();
void Forget();

// At start-up: settings a tutorial left off are given back, and forgotten.
void RestoreInterrupted();

}  // namespace HowToSettings
