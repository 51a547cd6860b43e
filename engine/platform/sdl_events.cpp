/*
 * Turns SDL events into the engine's pointer, key, wheel and app events, with positions in
 * drawable pixels counted upwards from the bottom left. Translate picks a handler by event type,
 * and the handlers append to one list, which stays empty for events of no interest. Held touches,
 * the dragging mouse button, the last hover position and the pause and quit flags live on between
 * calls. One translator must therefore see the whole stream in order, since a move or a lift
 * counts only after its down.
 */
#include "engine/platform/sdl_events.h"

#include <SDL2/SDL_keycode.h>
#include <SDL2/SDL_mouse.h>
#include <SDL2/SDL_touch.h>

#include <algorithm>
#include <optional>

namespace eng {
namespace {

// The mouse shares this number with touches. FreeFinger skips it while a mouse button is held, and
// a mouse press is refused while a touch is down, so two strokes never use it at once.
constexpr int kMouseFinger = 0;

float Ratio(int numerator, int denominator) {
  // A size of zero gives a scale of 1 instead of a division by zero.
  return denominator > 0 ? static_cast<float>(numerator) / static_cast<float>(denominator) : 1.0f;
}

Vec2 TouchToDrawable(float x, float y, const ViewMetrics& view) {
  // SDL gives touch positions as fractions of the window with y pointing down. In a drawable of
  // 1000 by 500, (0.25, 0.2) becomes (250, 400).
  return {x * static_cast<float>(view.drawableSize.width), (1.0f - y) * static_cast<float>(view.drawableSize.height)};
}

std::optional<Key> KeyOf(SDL_Keycode code) {
  // These three offsets need Key to list its letters, digits and function keys without gaps and in
  // SDL's order: SDLK_c is two past SDLK_a, so it gives the value two past Key::A.
  if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
  if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (code - SDLK_0));
  if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
  switch (code) {
    case SDLK_ESCAPE:
    // The Android back button arrives as SDLK_AC_BACK and acts like Escape.
    case SDLK_AC_BACK:
      return Key::Back;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_RETURN: return Key::Return;
    case SDLK_KP_ENTER: return Key::KeypadEnter;
    case SDLK_SPACE: return Key::Space;
    case SDLK_TAB: return Key::Tab;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_INSERT: return Key::Insert;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_PAGEUP: return Key::PageUp;
    case SDLK_PAGEDOWN: return Key::PageDown;
    case SDLK_MINUS: return Key::Minus;
    case SDLK_EQUALS: return Key::Equals;
    case SDLK_COMMA: return Key::Comma;
    case SDLK_PERIOD: return Key::Period;
    case SDLK_SLASH: return Key::Slash;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_RSHIFT: return Key::RightShift;
    case SDLK_LCTRL: return Key::LeftCtrl;
    case SDLK_RCTRL: return Key::RightCtrl;
    case SDLK_LALT: return Key::LeftAlt;
    case SDLK_RALT: return Key::RightAlt;
    case SDLK_LGUI: return Key::LeftGui;
    case SDLK_RGUI: return Key::RightGui;
    default: return std::nullopt;
  }
}

KeyModifiers ModifiersOf(Uint16 mod) {
  // Each mask covers the left and the right key, so either one sets the flag. Lock keys are left
  // out.
  return {.shift = (mod & KMOD_SHIFT) != 0, .ctrl = (mod & KMOD_CTRL) != 0, .alt = (mod & KMOD_ALT) != 0,
          .gui = (mod & KMOD_GUI) != 0};
}

std::optional<PointerButton> PointerButtonOf(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return PointerButton::Primary;
    case SDL_BUTTON_RIGHT: return PointerButton::Secondary;
    case SDL_BUTTON_MIDDLE: return PointerButton::Middle;
    default: return std::nullopt;
  }
}

}  // namespace

Vec2 WindowToDrawable(float x, float y, const ViewMetrics& view) {
  // Mouse positions come in window units, which differ from pixels on a dense screen. With a
  // window of 800 by 600 and a drawable of 1600 by 1200 both scales are 2, and (100, 50) becomes
  // (200, 1100).
  float scaleX = Ratio(view.drawableSize.width, view.windowSize.width);
  float scaleY = Ratio(view.drawableSize.height, view.windowSize.height);
  return {x * scaleX, static_cast<float>(view.drawableSize.height) - y * scaleY};
}

std::vector<InputEvent> SdlEventTranslator::Translate(const SDL_Event& event, const ViewMetrics& view) {
  std::vector<InputEvent> out;
  switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      TranslateTouch(event.tfinger, view, out);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      TranslateMouseButton(event.button, view, out);
      break;
    case SDL_MOUSEMOTION:
      TranslateMouseMotion(event.motion, view, out);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (std::optional<Key> key = KeyOf(event.key.keysym.sym))
        out.push_back(KeyEvent{*key, event.type == SDL_KEYDOWN, event.key.repeat != 0,
                               ModifiersOf(event.key.keysym.mod)});
      break;
    case SDL_MOUSEWHEEL:
      TranslateWheel(event.wheel, out);
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
          Pause(out);
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          Resume(out);
          break;
        case SDL_WINDOWEVENT_CLOSE:
          Quit(out);
          break;
        default:
          break;
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      Pause(out);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      Resume(out);
      break;
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      Quit(out);
      break;
    default:
      break;
  }
  return out;
}

int SdlEventTranslator::FreeFinger() const {
  // The search runs from the bottom, so a number freed by a lift is given out again before higher
  // ones. The result is -1 when all kMaxFingers numbers are taken.
  for (int finger = 0; finger < kMaxFingers; ++finger) {
    bool taken = (mouseDown_ && finger == kMouseFinger) ||
                 std::any_of(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.finger == finger; });
    if (!taken) return finger;
  }
  return -1;
}

void SdlEventTranslator::TranslateTouch(const SDL_TouchFingerEvent& touch, const ViewMetrics& view,
                                        std::vector<InputEvent>& out) {
  // SDL can make touch events out of mouse input and marks them with this id. The mouse handlers
  // report that input already, so it would count twice.
  if (touch.touchId == SDL_MOUSE_TOUCHID) return;
  Vec2 position = TouchToDrawable(touch.x, touch.y, view);
  // SDL's finger ids are arbitrary, so a held touch is found by its id, while the game sees the
  // small number given out at its down.
  auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.id == touch.fingerId; });

  if (touch.type == SDL_FINGERDOWN) {
    if (it != touches_.end()) return;  // already down: a repeated report
    int finger = FreeFinger();
    if (finger < 0) return;  // more fingers than the game follows
    touches_.push_back({touch.fingerId, finger, position});
    out.push_back(PointerEvent{finger, PointerPhase::Down, position});
    return;
  }
  if (it == touches_.end()) return;  // its down was dropped or came before a pause
  // Kept up to date so that a later cancel can report where the finger was last seen.
  it->position = position;
  if (touch.type == SDL_FINGERMOTION) {
    out.push_back(PointerEvent{it->finger, PointerPhase::Move, position});
  } else {
    out.push_back(PointerEvent{it->finger, PointerPhase::Up, position});
    // Erased only after the event is built, because `it` is invalid from here on. This also frees
    // the number for FreeFinger.
    touches_.erase(it);
  }
}

void SdlEventTranslator::TranslateMouseButton(const SDL_MouseButtonEvent& button, const ViewMetrics& view,
                                              std::vector<InputEvent>& out) {
  std::optional<PointerButton> kind = PointerButtonOf(button.button);
  // The reverse of the check in TranslateTouch: mouse events that SDL makes out of touches are
  // dropped here. Buttons without a PointerButton, such as side buttons, go too.
  if (button.which == SDL_TOUCH_MOUSEID || !kind) return;
  Vec2 position = WindowToDrawable(static_cast<float>(button.x), static_cast<float>(button.y), view);
  // Stored even when the button starts or ends nothing, because wheel events carry no position
  // here and use this one.
  hoverPosition_ = position;
  // One button drags at a time; the others wait until it is released.
  if (button.type == SDL_MOUSEBUTTONDOWN) {
    // A refused press is not remembered. If the right button goes down during a left drag, it
    // starts nothing once the left is released; it has to be pressed again.
    if (mouseDown_ || !touches_.empty()) return;
    mouseDown_ = true;
    mouseButton_ = *kind;
    mousePosition_ = position;
    out.push_back(PointerEvent{kMouseFinger, PointerPhase::Down, position, mouseButton_});
  } else if (mouseDown_ && *kind == mouseButton_) {
    // Only the button that began the drag gets here. A release that comes after a pause has
    // cancelled the drag finds mouseDown_ false and sends nothing.
    mouseDown_ = false;
    out.push_back(PointerEvent{kMouseFinger, PointerPhase::Up, position, mouseButton_});
  }
}

void SdlEventTranslator::TranslateMouseMotion(const SDL_MouseMotionEvent& motion, const ViewMetrics& view,
                                              std::vector<InputEvent>& out) {
  if (motion.which == SDL_TOUCH_MOUSEID) return;
  hoverPosition_ = WindowToDrawable(static_cast<float>(motion.x), static_cast<float>(motion.y), view);
  // With no button held, a motion updates just the hover position. mousePosition_ belongs to the
  // drag, and CancelFingers reports it.
  if (!mouseDown_) return;
  mousePosition_ = hoverPosition_;
  out.push_back(PointerEvent{kMouseFinger, PointerPhase::Move, mousePosition_, mouseButton_});
}

void SdlEventTranslator::TranslateWheel(const SDL_MouseWheelEvent& wheel, std::vector<InputEvent>& out) {
  if (wheel.which == SDL_TOUCH_MOUSEID) return;
  // preciseY keeps the fractions of a step that touchpads and fine wheels send, which the
  // whole-number field would lose.
  float steps = wheel.preciseY;
  // Under "natural" scrolling SDL reports the sign turned round. Turning it back gives the same
  // wheel movement the same meaning under either setting.
  if (wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
  if (steps != 0) out.push_back(WheelEvent{hoverPosition_, steps});
}

void SdlEventTranslator::Pause(std::vector<InputEvent>& out) {
  // Lifts that happen while the window is away never arrive, and a stroke cut short must
  // not count as finished: the held fingers are cancelled. A later pause-like event (the
  // window minimised after losing focus) cancels fingers that came down in between.
  CancelFingers(out);
  if (paused_) return;
  paused_ = true;
  // The cancels are already in the list, so the game has dropped its strokes by the time it
  // handles the pause.
  out.push_back(AppEvent::Pause);
}

void SdlEventTranslator::CancelFingers(std::vector<InputEvent>& out) {
  if (mouseDown_) {
    mouseDown_ = false;
    out.push_back(PointerEvent{kMouseFinger, PointerPhase::Cancel, mousePosition_, mouseButton_});
  }
  for (const Touch& touch : touches_) out.push_back(PointerEvent{touch.finger, PointerPhase::Cancel, touch.position});
  // Later moves and lifts of these fingers now match nothing, so TranslateTouch drops them and a
  // cancelled stroke gets no Up as well.
  touches_.clear();
}

void SdlEventTranslator::Resume(std::vector<InputEvent>& out) {
  // Restoring a window often brings a focus gain too. Only the first of them passes, so Pause and
  // Resume reach the game in turn.
  if (!paused_) return;
  paused_ = false;
  out.push_back(AppEvent::Resume);
}

void SdlEventTranslator::Quit(std::vector<InputEvent>& out) {
  // SDL follows the closing of the last window with SDL_QUIT, so one close can come here twice.
  if (quitSent_) return;
  quitSent_ = true;
  // A closed window (or page) is an app going away, and a phone pauses an app before it
  // ends it: what the game keeps at a pause (the board in play) is kept at a close too.
  Pause(out);
  out.push_back(AppEvent::Quit);
}

std::vector<InputEvent> TranslateSdlEvents(std::span<const SDL_Event> events, const ViewMetrics& view) {
  // Each call starts with a fresh translator, so a stroke has to lie within one span: a move or
  // lift whose down came in an earlier call is dropped.
  SdlEventTranslator translator;
  std::vector<InputEvent> out;
  for (const SDL_Event& event : events) {
    std::vector<InputEvent> translated = translator.Translate(event, view);
    out.insert(out.end(), translated.begin(), translated.end());
  }
  return out;
}

}  // namespace eng
