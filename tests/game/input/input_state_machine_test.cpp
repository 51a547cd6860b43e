/*
 * Tables for the two step functions of touch input. Each takes the current state and returns an
 * action together with the next state, so the rules can be checked without a board or real
 * fingers.
 */
#include "game/input/input_state_machine.h"

#include <gtest/gtest.h>

namespace Gridlo {
namespace {

using A = InputAction;
using St = InputState;

// A second finger during a stroke cancels it and starts a zoom, but only with zoom on and outside
// the how-to, where the first stroke simply goes on.
TEST(InputStateMachine, FingerDown) {
  struct Case {
    St state;
    bool howTo;
    bool zoom;
    InputStep step;
  };
  const Case cases[] = {
      {St::None, false, true, {A::StartStroke, St::Touch}},
      {St::None, true, false, {A::StartStroke, St::Touch}},
      {St::Touch, false, true, {A::CancelStroke, St::Zoom}},
      {St::Touch, false, false, {A::Nothing, St::Touch}},
      {St::Touch, true, true, {A::Nothing, St::Touch}},
      {St::Move, false, true, {A::Nothing, St::Zoom}},
      {St::Move, false, false, {A::Nothing, St::Move}},
      {St::Pad, false, false, {A::EndPadAndStartStroke, St::Touch}},
      {St::Pad, true, true, {A::Nothing, St::Pad}},
      {St::Zoom, false, true, {A::Nothing, St::Zoom}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PointerDownStep(c.state, c.howTo, c.zoom), c.step)
        << InputStateName(c.state) << " how-to " << c.howTo << " zoom " << c.zoom;
}

// Only lifting the last finger in Touch commits a stroke. A pinch ends by way of Move: with one
// finger left Zoom becomes Move, and lifting that one gives None, so no cells are marked.
TEST(InputStateMachine, FingerUpGoesByFingersLeft) {
  struct Case {
    St state;
    int left;
    InputStep step;
  };
  const Case cases[] = {
      {St::Touch, 0, {A::CommitStroke, St::None}}, {St::Touch, 1, {A::Nothing, St::Touch}},
      {St::Zoom, 2, {A::Nothing, St::Zoom}},  // three fingers, one lifted: still pinching
      {St::Zoom, 1, {A::Nothing, St::Move}},       {St::Zoom, 0, {A::Nothing, St::None}},
      {St::Move, 0, {A::Nothing, St::None}},       {St::Move, 1, {A::Nothing, St::Move}},
      {St::None, 0, {A::Nothing, St::None}},       {St::Pad, 0, {A::Nothing, St::Pad}},
  };
  for (const Case& c : cases) EXPECT_EQ(PointerUpStep(c.state, c.left), c.step) << InputStateName(c.state) << c.left;
}

}  // namespace
}  // namespace Gridlo
