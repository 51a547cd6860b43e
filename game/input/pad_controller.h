// What the stage play controller asks of the pad and its one-hand layout. The pad itself
// (cursor, hold-to-repeat, O/X and centre buttons) implements this.
#pragma once

#include "engine/core/component.h"

namespace Gridlo {

class PadEvent;

class PadController : public eng::Component {
 public:
  bool IsBeforeWrong = false;

  virtual void SetUp() = 0;
  virtual void OnControl() = 0;
  virtual void OffControl() = 0;
  virtual void PadButtonDown(PadEvent* padEvent) = 0;
  virtual void PadButtonUp(PadEvent* padEvent) = 0;
  virtual void MoveCell() = 0;
  virtual void CheckCell() = 0;
};

class OneHandModeChanger : public eng::Component {
 public:
  virtual void SetUp(bool useOneHandMode) = 0;
  virtual void ModeChange(bool useOneHandMode) = 0;
};

}  // namespace Gridlo
