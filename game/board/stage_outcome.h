// What ends or restarts the stage being played, as the board's rules ask for it; the
// stage play controller answers.
#pragma once

namespace Gridlo {

class IStageOutcome {
 public:
  virtual ~IStageOutcome() = default;
  // Every line is complete: the stage is solved.
  virtual void OnComplete() = 0;
  // The fail popup's answers "replay" and "puzzle_list".
  virtual void ReplayStage() = 0;
  virtual void LeaveForStageList() = 0;
};

}  // namespace Gridlo
