// Drawing the widgets: every active graphic of the root canvases, in hierarchy order,
// with the alpha of the canvas groups above it and clipped by the masks above it.
//
// BuildDrawList is the widget-to-quads step and needs no renderer; SubmitDrawList hands
// the quads to one. WidgetDrawPass does both in the frame's drawing phase.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/widgets/ui_quad.h"

namespace eng {

class Engine;
class Renderer;
class UiFrame;

struct DrawList {
  std::vector<UiQuad> quads;  // screen pixels, in draw order
  std::vector<int> clipOf;    // per quad: its clip rectangle, -1 when unclipped
  std::vector<Rect> clips;    // screen rectangles, overlaps of nested masks
};

// Quads that are fully transparent or fully outside their clip are left out, and quads
// wholly inside their clip need none.
DrawList BuildDrawList(const UiFrame& frame);
void SubmitDrawList(const DrawList& list, Renderer& renderer);
// Lays out and draws every canvas of the engine's live scenes (inside a renderer frame).
void DrawWidgets(Engine& engine, Renderer& renderer);

// An engine frame hook that draws the widgets each frame: it begins the renderer's frame
// with the clear colour, draws, and ends (shows) it. Make it after the engine and drop it
// before the engine ends.
class WidgetDrawPass {
 public:
  WidgetDrawPass(Engine& engine, Renderer& renderer, Color clear = Color::Black());
  ~WidgetDrawPass();
  WidgetDrawPass(const WidgetDrawPass&) = delete;
  WidgetDrawPass& operator=(const WidgetDrawPass&) = delete;

  void SetClearColor(Color clear) { clear_ = clear; }

 private:
  Engine& engine_;
  Renderer& renderer_;
  Color clear_;
  int hookId_ = 0;
};

}  // namespace eng
