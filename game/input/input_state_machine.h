// The stage play controller's input state as a pure table: what a finger going down or up
// means in each state, given the how-to stage, the zoom setting and the fingers left.
#pragma once

#include <cstdint>
#include <string>

namespace Gridlo {

enum class InputState : std::int32_t { None = 0, Touch = 1, Pad = 2, Zoom = 3, Move = 4 };

std::string InputStateName(InputState state);

enum class InputAction {
  Nothing,
  StartStroke,           // the drag input begins a stroke
  CancelStroke,          // the stroke in progress is dropped
  EndPadAndStartStroke,  // pad control ends, a stroke begins
  CommitStroke,          // the stroke is applied
};

struct InputStep {
  InputAction action = InputAction::Nothing;
  InputState next = InputState::None;
  bool operator==(const InputStep&) const = default;
};

// A finger went down on the board area.
InputStep PointerDownStep(InputState state, bool playingHowTo, bool useZoom);

// A finger went up; `fingersLeft` already leaves it out. The state follows the count of
// fingers, so a third finger lifted during a pinch keeps the pinch going.
InputStep PointerUpStep(InputState state, int fingersLeft);

}  // namespace Gridlo
