// Opens the play page on one stage right after start-up, for players and tests that go
// straight to a stage. A key no stage has ends the run with a message and exit code 2, or,
// from a browser page's address, is passed over with a message and start-up goes on.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace Gridlo {

class StageLauncher : public eng::Component {
 public:
  static constexpr int kUnknownStageExitCode = 2;

  // Set in the scene; empty: start-up goes on as usual.
  std::string stageKey;
  bool unknownKeyEndsTheRun = true;

  void Start() override;
};

}  // namespace Gridlo
