// A running engine with one root canvas at one pixel per unit, and helpers to place
// widgets by their screen rectangles and to drive fingers through the frame loop.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/rect.h"
#include "engine/core/vec.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/layout_math.h"

// Readable failure messages for the value types the widget tests compare.
namespace eng {
inline void PrintTo(const Vec2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Rect& r, std::ostream* os) {
  *os << "{" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << "}";
}
inline void PrintTo(const AxisPlacement& p, std::ostream* os) {
  *os << "[at " << p.position << ", size " << p.size << "]";
}
inline void PrintTo(const Color& c, std::ostream* os) {
  *os << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
}  // namespace eng

namespace eng::testing {

class WidgetTest : public ::testing::Test {
 protected:
  WidgetTest() {
    engine.SetScreenSize({540, 960});
    canvasObject = scene.CreateObject("Canvas");
    canvas = canvasObject->AddComponent<Canvas>();
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    canvas->FitScreen(engine.ScreenSize());
  }

  // A child placed by its rectangle in the parent's units, measured from the parent's
  // lower-left corner; with a bare graphic unless told otherwise.
  GameObject* Box(const std::string& name, Rect r, GameObject* parent = nullptr,
                  bool withGraphic = true) {
    GameObject* o = (parent ? parent : canvasObject)->CreateChild(name);
    o->transform().Place({0, 0}, {0, 0}, {0, 0}, {r.x, r.y}, {r.width, r.height});
    if (withGraphic) o->AddComponent<Graphic>();
    return o;
  }

  void Finger(int finger, PointerPhase phase, Vec2 at) {
    engine.Post(PointerEvent{finger, phase, at});
  }
  void Down(int finger, Vec2 at) { Finger(finger, PointerPhase::Down, at); }
  void MoveTo(int finger, Vec2 at) { Finger(finger, PointerPhase::Move, at); }
  void Up(int finger, Vec2 at) { Finger(finger, PointerPhase::Up, at); }
  void Frame() { engine.Frame(kFixedStep); }
  void Tap(Vec2 at) {
    Down(0, at);
    Up(0, at);
    Frame();
  }

  Engine engine;
  Scene& scene = engine.CreateScene("Widgets");
  EventSystem events{engine};
  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
};

}  // namespace eng::testing
