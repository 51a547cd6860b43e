// Drawing the widgets: every active graphic of the root canvases, in hierarchy order,
// with the alpha of the canvas groups above it and clipped by the masks above it.
//
// BuildDrawList is the widget-to-quads step and needs no renderer; SubmitDrawList hands
// the quads to one. WidgetDrawPass does both in the frame's drawing phase.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/rect.h"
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

// What a draw list would put on screen: the list itself and the pixels of every texture
// it uses (a board texture redrawn in place changes the picture, not the list).
class DrawnPicture {
 public:
  DrawnPicture() = default;
  DrawnPicture(DrawList list, OutputSize output);
  const DrawList& list() const { return list_; }
  bool operator==(const DrawnPicture& other) const;

 private:
  struct TextureState {
    std::uint64_t id = 0;
    std::uint64_t version = 0;
    bool operator==(const TextureState&) const = default;
  };
  DrawList list_;
  std::vector<TextureState> textures_;  // per quad
  OutputSize output_;
};

// What a draw list costs a renderer that batches the quads of one texture: how often the
// texture changes from one quad to the next (the first texture counts, and plain quads count
// as a texture of their own), and how many draw calls that takes, as a call also ends where
// the clip changes.
struct DrawListCost {
  std::size_t textureSwitches = 0;
  std::size_t drawCalls = 0;
  std::size_t textures = 0;  // distinct, plain quads counting as one
};
DrawListCost MeasureDrawList(const DrawList& list);

// The frame's quads in hierarchy order. Quads that are fully transparent or fully outside
// their clip are left out, and quads wholly inside their clip need none.
DrawList BuildDrawListInHierarchyOrder(const UiFrame& frame);
// The same quads batched by texture (draw_batching.h): the same picture in fewer draw calls.
DrawList BuildDrawList(const UiFrame& frame);
void SubmitDrawList(const DrawList& list, Renderer& renderer);
// Lays out and draws every canvas of the engine's live scenes (inside a renderer frame).
void DrawWidgets(Engine& engine, Renderer& renderer);

// An engine frame hook that draws the widgets in the frame's drawing phase: it begins the
// renderer's frame with the clear colour, draws the batched list, and ends (shows) it, but
// only when the picture would differ from the one shown last (or a redraw was asked for: the window was
// uncovered or resized); a still page costs no drawing at all. Make it after the engine
// and drop it before the engine ends.
class WidgetDrawPass {
 public:
  WidgetDrawPass(Engine& engine, Renderer& renderer, Color clear = Color::Black());
  ~WidgetDrawPass();
  WidgetDrawPass(const WidgetDrawPass&) = delete;
  WidgetDrawPass& operator=(const WidgetDrawPass&) = delete;

  void SetClearColor(Color clear) {
    if (clear != clear_) RequestRedraw();
    clear_ = clear;
  }
  // Draws the next frame whatever it shows.
  void RequestRedraw() { redraw_ = true; }
  // Whether the last frame was drawn and shown, and how many were so far.
  bool drewLastFrame() const { return drewLastFrame_; }
  std::uint64_t framesDrawn() const { return framesDrawn_; }

 private:
  void Draw();

  Engine& engine_;
  Renderer& renderer_;
  Color clear_;
  int hookId_ = 0;
  bool redraw_ = true;
  bool drewLastFrame_ = false;
  std::uint64_t framesDrawn_ = 0;
  DrawnPicture shown_;
};

}  // namespace eng
