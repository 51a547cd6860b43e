/*
 * Pure decision functions that turn the current input state and a finger event into an action to
 * carry out and the state to enter next. Nothing is stored here: the caller keeps the state,
 * performs the action and passes the new state to the next call.
 */
#include "game/input/input_state_machine.h"

namespace Gridlo {

std::string InputStateName(InputState state) {
  switch (state) {
    case InputState::None: return "None";
    case InputState::Touch: return "Touch";
    case InputState::Pad: return "Pad";
    case InputState::Zoom: return "Zoom";
    case InputState::Move: return "Move";
  }
  return "None";
}

InputStep PointerDownStep(InputState state, bool playingHowTo, bool useZoom) {
  // Tested before the tutorial check, so a tutorial finger can still start a stroke when nothing
  // else is going on.
  if (state == InputState::None) return {InputAction::StartStroke, InputState::Touch};
  // During the tutorial a finger that lands while other input goes on is ignored.
  if (playingHowTo) return {InputAction::Nothing, state};
  switch (state) {
    case InputState::Touch:
      return useZoom ? InputStep{InputAction::CancelStroke, InputState::Zoom}
                     : InputStep{InputAction::Nothing, InputState::Touch};
    case InputState::Move:
      // The stroke was already dropped on the way into Zoom, so a finger rejoining the pinch has
      // nothing to cancel.
      return {InputAction::Nothing, useZoom ? InputState::Zoom : InputState::Move};
    case InputState::Pad: return {InputAction::EndPadAndStartStroke, InputState::Touch};
    default: return {InputAction::Nothing, state};
  }
}

InputStep PointerUpStep(InputState state, int fingersLeft) {
  switch (state) {
    case InputState::Move:
      return {InputAction::Nothing, fingersLeft >= 1 ? InputState::Move : InputState::None};
    case InputState::Zoom:
      // Three fingers lifted one by one leave 2, 1 and 0: the state stays Zoom, then becomes Move,
      // then None, and no stroke is committed on the way.
      if (fingersLeft >= 2) return {InputAction::Nothing, InputState::Zoom};
      return {InputAction::Nothing, fingersLeft == 1 ? InputState::Move : InputState::None};
    case InputState::Touch:
      // With zoom off a second finger leaves the state at Touch, so the stroke is applied only
      // once the last finger is up.
      return fingersLeft == 0 ? InputStep{InputAction::CommitStroke, InputState::None}
                              : InputStep{InputAction::Nothing, InputState::Touch};
    default: return {InputAction::Nothing, state};
  }
}

}  // namespace Gridlo
