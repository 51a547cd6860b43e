/*
 * Feeds hand-made SDL events through TranslateSdlEvents and compares the resulting input events
 * one by one. Small builders fill in the fields of one SDL event each, Pointer shortens the
 * expected side, and ExpectEvents runs the list against kView and checks it with IsInput. Each
 * call starts with no finger down and no pause in force, so a case has to list its whole history.
 * On the way, window points with y down become drawable pixels with y up: x becomes 2 * x, and y
 * becomes 1920 - 2 * y.
 */
#include "engine/platform/sdl_events.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace eng {
namespace {

// A 540 x 960 window drawn at twice its size, as on a high-DPI screen.
const ViewMetrics kView{{540, 960}, {1080, 1920}};

// Takes window points counted from the top left. The value of which tells a real mouse from
// SDL_TOUCH_MOUSEID, the mouse that SDL makes out of touches.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.button.type = type;
  e.button.which = which;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// No button state is filled in, so the translation has to remember from earlier events whether a
// button is held.
SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.motion.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// Here x and y are fractions of the window, not points: (0.5, 0.25) becomes 0.5 * 1080 = 540 and
// 1920 - 0.25 * 1920 = 1440. The device tells a touch screen from SDL_MOUSE_TOUCHID, the touches
// that SDL makes out of the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
  SDL_Event e{};
  e.tfinger.type = type;
  e.tfinger.touchId = device;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// The modifiers come with the event itself, so a case can set them without pressing the modifier
// key first.
SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0, Uint16 mod = KMOD_NONE) {
  SDL_Event e{};
  e.key.type = type;
  e.key.keysym.sym = key;
  e.key.keysym.mod = mod;
  e.key.repeat = repeat;
  return e;
}

// The whole-number field cuts 0.5 down to 0, and only preciseY keeps it. The half step expected
// below therefore depends on preciseY being read.
SDL_Event Wheel(float y, Uint32 which = 0, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
  SDL_Event e{};
  e.wheel.type = SDL_MOUSEWHEEL;
  e.wheel.which = which;
  e.wheel.direction = direction;
  e.wheel.y = static_cast<Sint32>(y);
  e.wheel.preciseY = y;
  return e;
}

SDL_Event WindowEvent(Uint8 what) {
  SDL_Event e{};
  e.window.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

SDL_Event Plain(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

// Builds an expected event, so x and y are already drawable pixels from the bottom left.
InputEvent Pointer(int finger, PointerPhase phase, float x, float y, PointerButton button = PointerButton::Primary) {
  return PointerEvent{finger, phase, {x, y}, button};
}

// The kinds are compared first, because std::get throws when the variant holds another
// alternative. What is left after the three kinds with fields is AppEvent, a plain value.
// Positions are compared exactly, which works because the cases use coordinates that floats hold
// without rounding.
MATCHER_P(IsInput, expected, "") {
  if (arg.index() != expected.index()) return false;
  if (const auto* p = std::get_if<PointerEvent>(&arg)) {
    const auto& q = std::get<PointerEvent>(expected);
    return p->finger == q.finger && p->phase == q.phase && p->position == q.position && p->button == q.button;
  }
  if (const auto* k = std::get_if<KeyEvent>(&arg)) {
    const auto& q = std::get<KeyEvent>(expected);
    return k->key == q.key && k->down == q.down && k->repeat == q.repeat && k->modifiers == q.modifiers;
  }
  if (const auto* w = std::get_if<WheelEvent>(&arg)) {
    const auto& q = std::get<WheelEvent>(expected);
    return w->position == q.position && w->steps == q.steps;
  }
  return std::get<AppEvent>(arg) == std::get<AppEvent>(expected);
}

// A wrong count ends this helper before the loop could read past the shorter list; the calling
// test goes on.
void ExpectEvents(const std::vector<SDL_Event>& input, const std::vector<InputEvent>& expected) {
  std::vector<InputEvent> got = TranslateSdlEvents(input, kView);
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_THAT(got[i], IsInput(expected[i])) << "event " << i;
}

TEST(SdlEventsTest, MouseIsFingerZeroInDrawablePixelsFromTheBottomLeft) {
  // The press at (10, 0) is on the top edge and gives (20, 1920); the release in the far corner
  // gives (1080, 0). The right button pressed during the left drag gives nothing, and neither does
  // motion after the release.
  ExpectEvents({MouseMotion(5, 5),  // no button held: nothing
                MouseButton(SDL_MOUSEBUTTONDOWN, 10, 0), MouseMotion(270, 480),
                MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, 0, SDL_BUTTON_RIGHT),
                MouseButton(SDL_MOUSEBUTTONUP, 540, 960), MouseMotion(7, 7)},
               {Pointer(0, PointerPhase::Down, 20, 1920), Pointer(0, PointerPhase::Move, 540, 960),
                Pointer(0, PointerPhase::Up, 1080, 0)});
}

TEST(SdlEventsTest, TouchFingersAreNumberedAndMouseMadeFromTouchIsDropped) {
  // Fingers get small numbers in place of SDL's ids: 501 becomes 0 and 777 becomes 1. Once 501 is
  // lifted, 0 is free again and goes to 900, while 777 keeps its 1. Ten events go in and five come
  // out.
  ExpectEvents({Finger(SDL_FINGERDOWN, 501, 0.5f, 0.25f),
                MouseButton(SDL_MOUSEBUTTONDOWN, 270, 240, SDL_TOUCH_MOUSEID),  // SDL's copy of the touch
                MouseMotion(270, 240, SDL_TOUCH_MOUSEID),
                Finger(SDL_FINGERDOWN, 777, 0.0f, 1.0f),
                MouseButton(SDL_MOUSEBUTTONDOWN, 3, 3),  // the real mouse waits while fingers touch
                Finger(SDL_FINGERMOTION, 777, 0.25f, 0.5f), Finger(SDL_FINGERUP, 501, 0.5f, 0.25f),
                Finger(SDL_FINGERDOWN, 900, 1.0f, 0.0f),  // takes the lifted finger's number
                Finger(SDL_FINGERDOWN, 12, 0.5f, 0.5f, SDL_MOUSE_TOUCHID),  // touch made from the mouse
                Finger(SDL_FINGERUP, 4242, 0.5f, 0.5f)},  // never went down
               {Pointer(0, PointerPhase::Down, 540, 1440), Pointer(1, PointerPhase::Down, 0, 0),
                Pointer(1, PointerPhase::Move, 270, 960), Pointer(0, PointerPhase::Up, 540, 1440),
                Pointer(0, PointerPhase::Down, 1080, 1920)});
}

TEST(SdlEventsTest, EscapeAndAndroidBackAreTheBackKey) {
  // A held key is passed on with its repeat flag set, not swallowed, so the receiver decides
  // whether repeats count.
  ExpectEvents({Key(SDL_KEYDOWN, SDLK_ESCAPE), Key(SDL_KEYDOWN, SDLK_ESCAPE, 1), Key(SDL_KEYUP, SDLK_ESCAPE),
                Key(SDL_KEYDOWN, SDLK_AC_BACK)},
               {KeyEvent{Key::Back, true}, KeyEvent{Key::Back, true, true}, KeyEvent{Key::Back, false},
                KeyEvent{Key::Back, true}});
}

TEST(SdlEventsTest, KeysComeWithTheirModifiersAndRepeatsAndUnknownKeysAreDropped) {
  // Left and right modifiers end up in one flag: KMOD_LCTRL sets ctrl and KMOD_RSHIFT sets shift.
  // Caps Lock has no counterpart here and is dropped, so eight events give seven.
  ExpectEvents({Key(SDL_KEYDOWN, SDLK_LCTRL, 0, KMOD_LCTRL), Key(SDL_KEYDOWN, SDLK_z, 0, KMOD_LCTRL | KMOD_RSHIFT),
                Key(SDL_KEYDOWN, SDLK_LEFT, 1), Key(SDL_KEYUP, SDLK_9), Key(SDL_KEYDOWN, SDLK_F12, 0, KMOD_LALT | KMOD_RGUI),
                Key(SDL_KEYDOWN, SDLK_CAPSLOCK), Key(SDL_KEYDOWN, SDLK_KP_ENTER), Key(SDL_KEYUP, SDLK_SPACE)},
               {KeyEvent{Key::LeftCtrl, true, false, {.ctrl = true}},
                KeyEvent{Key::Z, true, false, {.shift = true, .ctrl = true}}, KeyEvent{Key::Left, true, true},
                KeyEvent{Key::Num9, false}, KeyEvent{Key::F12, true, false, {.alt = true, .gui = true}},
                KeyEvent{Key::KeypadEnter, true}, KeyEvent{Key::Space, false}});
}

// One mouse button drags at a time, as finger 0 with its button; the others wait.
TEST(SdlEventsTest, RightAndMiddleButtonsDragWithTheirButton) {
  constexpr PointerButton kRight = PointerButton::Secondary;
  // Only the button that began the drag can end it. The left release at 20 is ignored, and the
  // right one at 30 gives the Up at 2 * 30 = 60. After that the pointer is free, and the middle
  // button can take it.
  ExpectEvents({MouseButton(SDL_MOUSEBUTTONDOWN, 10, 0, 0, SDL_BUTTON_RIGHT), MouseMotion(20, 0),
                MouseButton(SDL_MOUSEBUTTONDOWN, 20, 0),  // the left one waits
                MouseButton(SDL_MOUSEBUTTONUP, 20, 0),    // and so does its release
                MouseButton(SDL_MOUSEBUTTONUP, 30, 0, 0, SDL_BUTTON_RIGHT),
                MouseButton(SDL_MOUSEBUTTONDOWN, 0, 480, 0, SDL_BUTTON_MIDDLE), MouseMotion(5, 480),
                MouseButton(SDL_MOUSEBUTTONUP, 5, 480, 0, SDL_BUTTON_MIDDLE),
                MouseButton(SDL_MOUSEBUTTONDOWN, 0, 0, 0, SDL_BUTTON_X1)},  // side buttons are not pointers
               {Pointer(0, PointerPhase::Down, 20, 1920, kRight), Pointer(0, PointerPhase::Move, 40, 1920, kRight),
                Pointer(0, PointerPhase::Up, 60, 1920, kRight),
                Pointer(0, PointerPhase::Down, 0, 960, PointerButton::Middle),
                Pointer(0, PointerPhase::Move, 10, 960, PointerButton::Middle),
                Pointer(0, PointerPhase::Up, 10, 960, PointerButton::Middle)});
}

TEST(SdlEventsTest, TheWheelTurnsWhereTheMouseWasLastSeen) {
  // The wheel takes the last mouse position: (100, 200) gives (200, 1920 - 400 = 1520). Motion
  // counts for this even with no button held, and a press moves the position too, so the last turn
  // is at (100, 1800). The flipped direction changes 0.5 to -0.5.
  ExpectEvents({MouseMotion(100, 200), Wheel(1), Wheel(0.5f, 0, SDL_MOUSEWHEEL_FLIPPED),
                Wheel(3, SDL_TOUCH_MOUSEID),  // made from a touch pad gesture's copy: dropped
                Wheel(0),                     // sideways only: nothing to zoom
                MouseButton(SDL_MOUSEBUTTONDOWN, 50, 60), Wheel(-2)},
               {WheelEvent{{200, 1520}, 1}, WheelEvent{{200, 1520}, -0.5f}, Pointer(0, PointerPhase::Down, 100, 1800),
                WheelEvent{{100, 1800}, -2}});
}

TEST(SdlEventsTest, FocusAndMinimisePauseOnceAndCancelHeldFingers) {
  // The held pointer is cancelled at its last position, (110, 100) or (220, 1720) in pixels, and
  // the Cancel comes before the Pause. Two events that leave the window give one Pause, and the
  // three that return to it give one Resume.
  ExpectEvents({MouseButton(SDL_MOUSEBUTTONDOWN, 100, 100), MouseMotion(110, 100),
                WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowEvent(SDL_WINDOWEVENT_MINIMIZED),
                MouseButton(SDL_MOUSEBUTTONUP, 110, 100),  // its down was already ended
                WindowEvent(SDL_WINDOWEVENT_RESTORED), WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED),
                WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)},
               {Pointer(0, PointerPhase::Down, 200, 1720), Pointer(0, PointerPhase::Move, 220, 1720),
                Pointer(0, PointerPhase::Cancel, 220, 1720), AppEvent::Pause, AppEvent::Resume});

  // The app events of mobile systems follow the same rule: the two steps into the background make
  // one Pause.
  ExpectEvents({Plain(SDL_APP_WILLENTERBACKGROUND), Plain(SDL_APP_DIDENTERBACKGROUND),
                Plain(SDL_APP_DIDENTERFOREGROUND)},
               {AppEvent::Pause, AppEvent::Resume});
}

TEST(SdlEventsTest, EveryPauseLikeEventCancelsFingersDownAtThatMoment) {
  // A touch that lands between focus loss and minimising is cancelled by the second event;
  // the game is told of one pause, and the lift that follows is dropped.
  ExpectEvents({Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), Finger(SDL_FINGERMOTION, 7, 0.5f, 0.25f),
                WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), Finger(SDL_FINGERUP, 7, 0.5f, 0.25f),
                Finger(SDL_FINGERDOWN, 8, 0.25f, 0.5f), WindowEvent(SDL_WINDOWEVENT_MINIMIZED),
                Finger(SDL_FINGERUP, 8, 0.25f, 0.5f)},
               {Pointer(0, PointerPhase::Down, 540, 960), Pointer(0, PointerPhase::Move, 540, 1440),
                Pointer(0, PointerPhase::Cancel, 540, 1440), AppEvent::Pause,
                Pointer(0, PointerPhase::Down, 270, 960), Pointer(0, PointerPhase::Cancel, 270, 960)});
}

TEST(SdlEventsTest, ClosingPausesThenQuitsOnce) {
  // Closing the window is followed by SDL_QUIT, and the pair must not be reported twice. A quit
  // without a close before it gives the same two events.
  ExpectEvents({WindowEvent(SDL_WINDOWEVENT_CLOSE), Plain(SDL_QUIT)}, {AppEvent::Pause, AppEvent::Quit});
  ExpectEvents({Plain(SDL_QUIT)}, {AppEvent::Pause, AppEvent::Quit});
  // The focus loss has already paused the game, so quitting adds no second Pause.
  ExpectEvents({WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), Plain(SDL_QUIT)}, {AppEvent::Pause, AppEvent::Quit});
}

}  // namespace
}  // namespace eng
