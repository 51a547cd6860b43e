#include "engine/platform/sdl_events.h"

#include <SDL2/SDL_keycode.h>
#include <SDL2/SDL_mouse.h>
#include <SDL2/SDL_touch.h>

#include <algorithm>

namespace eng {
namespace {

constexpr int kMouseFinger = 0;

float Ratio(int numerator, int denominator) {
  return denominator > 0 ? static_cast<float>(numerator) / static_cast<float>(denominator) : 1.0f;
}

Vec2 TouchToDrawable(float x, float y, const ViewMetrics& view) {
  return {x * static_cast<float>(view.drawableSize.width), (1.0f - y) * static_cast<float>(view.drawableSize.height)};
}

bool IsBackKey(SDL_Keycode key) { return key == SDLK_ESCAPE || key == SDLK_AC_BACK; }

}  // namespace

Vec2 WindowToDrawable(float x, float y, const ViewMetrics& view) {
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
      if (IsBackKey(event.key.keysym.sym) && event.key.repeat == 0)
        out.push_back(KeyEvent{Key::Back, event.type == SDL_KEYDOWN});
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
  for (int finger = 0; finger < kMaxFingers; ++finger) {
    bool taken = (mouseDown_ && finger == kMouseFinger) ||
                 std::any_of(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.finger == finger; });
    if (!taken) return finger;
  }
  return -1;
}

void SdlEventTranslator::TranslateTouch(const SDL_TouchFingerEvent& touch, const ViewMetrics& view,
                                        std::vector<InputEvent>& out) {
  if (touch.touchId == SDL_MOUSE_TOUCHID) return;
  Vec2 position = TouchToDrawable(touch.x, touch.y, view);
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
  it->position = position;
  if (touch.type == SDL_FINGERMOTION) {
    out.push_back(PointerEvent{it->finger, PointerPhase::Move, position});
  } else {
    out.push_back(PointerEvent{it->finger, PointerPhase::Up, position});
    touches_.erase(it);
  }
}

void SdlEventTranslator::TranslateMouseButton(const SDL_MouseButtonEvent& button, const ViewMetrics& view,
                                              std::vector<InputEvent>& out) {
  if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
  Vec2 position = WindowToDrawable(static_cast<float>(button.x), static_cast<float>(button.y), view);
  if (button.type == SDL_MOUSEBUTTONDOWN) {
    if (mouseDown_ || !touches_.empty()) return;
    mouseDown_ = true;
    mousePosition_ = position;
    out.push_back(PointerEvent{kMouseFinger, PointerPhase::Down, position});
  } else if (mouseDown_) {
    mouseDown_ = false;
    out.push_back(PointerEvent{kMouseFinger, PointerPhase::Up, position});
  }
}

void SdlEventTranslator::TranslateMouseMotion(const SDL_MouseMotionEvent& motion, const ViewMetrics& view,
                                              std::vector<InputEvent>& out) {
  if (motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return;
  mousePosition_ = WindowToDrawable(static_cast<float>(motion.x), static_cast<float>(motion.y), view);
  out.push_back(PointerEvent{kMouseFinger, PointerPhase::Move, mousePosition_});
}

void SdlEventTranslator::Pause(std::vector<InputEvent>& out) {
  // Lifts that happen while the window is away never arrive, and a stroke cut short must
  // not count as finished: the held fingers are cancelled. A later pause-like event (the
  // window minimised after losing focus) cancels fingers that came down in between.
  CancelFingers(out);
  if (paused_) return;
  paused_ = true;
  out.push_back(AppEvent::Pause);
}

void SdlEventTranslator::CancelFingers(std::vector<InputEvent>& out) {
  if (mouseDown_) {
    mouseDown_ = false;
    out.push_back(PointerEvent{kMouseFinger, PointerPhase::Cancel, mousePosition_});
  }
  for (const Touch& touch : touches_) out.push_back(PointerEvent{touch.finger, PointerPhase::Cancel, touch.position});
  touches_.clear();
}

void SdlEventTranslator::Resume(std::vector<InputEvent>& out) {
  if (!paused_) return;
  paused_ = false;
  out.push_back(AppEvent::Resume);
}

void SdlEventTranslator::Quit(std::vector<InputEvent>& out) {
  if (quitSent_) return;
  quitSent_ = true;
  out.push_back(AppEvent::Quit);
}

std::vector<InputEvent> TranslateSdlEvents(std::span<const SDL_Event> events, const ViewMetrics& view) {
  SdlEventTranslator translator;
  std::vector<InputEvent> out;
  for (const SDL_Event& event : events) {
    std::vector<InputEvent> translated = translator.Translate(event, view);
    out.insert(out.end(), translated.begin(), translated.end());
  }
  return out;
}

}  // namespace eng
