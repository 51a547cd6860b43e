/*
 * Turns the frame's widget entries into a flat list of screen-space quads and hands that list to
 * the renderer. Each entry's quads are faded, placed, snapped and tested against their clip in
 * that order, and every kept quad gets one clipOf value at the same index. WidgetDrawPass builds
 * this list in hierarchy order each frame, compares it with the picture it last showed, and
 * batches and submits it only when they differ or a redraw was requested.
 */
#include "engine/widgets/widget_draw.h"

#include <algorithm>
#include <utility>

#include "engine/core/engine.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/texture.h"
#include "engine/widgets/draw_batching.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/pixel_snap.h"
#include "engine/widgets/ui_frame.h"

namespace eng {
namespace {

bool Overlaps(const Rect& a, const Rect& b) {
  // Strict comparisons, so rectangles that only share an edge do not overlap.
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

bool Within(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.xMax() <= outer.xMax() &&
         inner.yMax() <= outer.yMax();
}

// An upright quad moved onto whole pixels, each corner keeping its side (a flipped
// picture stays flipped); a turned quad is left as it is.
void SnapCorners(QuadCorners& corners) {
  const Rect bounds = BoundsOfCorners(corners);
  // All four corners are checked before one is moved, so a turned quad is never left half snapped.
  for (const Vec2& c : corners) {
    const bool onX = c.x == bounds.x || c.x == bounds.xMax();
    const bool onY = c.y == bounds.y || c.y == bounds.yMax();
    if (!onX || !onY) return;
  }
  const Rect snapped = SnapRectToPixels(bounds);
  for (Vec2& c : corners) {
    c.x = c.x == bounds.x ? snapped.x : snapped.xMax();
    c.y = c.y == bounds.y ? snapped.y : snapped.yMax();
  }
}

}  // namespace

DrawList BuildDrawListInHierarchyOrder(const UiFrame& frame) {
  DrawList list;
  list.clips.reserve(frame.clips().size());
  for (const UiClip& clip : frame.clips()) list.clips.push_back(clip.screen);

  list.quads.reserve(frame.entries().size());
  list.clipOf.reserve(frame.entries().size());
  std::vector<UiQuad> local;
  for (const UiEntry& entry : frame.entries()) {
    // An invisible entry is dropped before its graphic is asked for quads.
    if (entry.alpha <= 0) continue;
    local.clear();
    entry.graphic->AppendQuads(local, {entry.pixelsPerUnit});
    if (local.empty()) continue;
    const Affine2 toScreen = entry.graphic->transform().LocalToWorld();
    for (UiQuad quad : local) {
      quad.color.a *= entry.alpha;
      if (quad.color.a <= 0) continue;
      for (Vec2& c : quad.corners) c = toScreen.Apply(c);
      // Snapping works on screen pixels, so it follows the transform; it precedes the clip test so
      // that the bounds tested are those drawn.
      if (quad.snapToPixels) SnapCorners(quad.corners);
      int clip = entry.clip;
      if (clip >= 0) {
        // Clip numbers index list.clips directly because the clips were copied above in the
        // frame's order.
        const Rect& area = list.clips[static_cast<std::size_t>(clip)];
        const Rect bounds = BoundsOfCorners(quad.corners);
        if (!Overlaps(bounds, area)) continue;
        // Dropping a clip that cuts nothing off spares a clip change, and with it a draw call.
        if (Within(bounds, area)) clip = -1;
      }
      list.quads.push_back(quad);
      list.clipOf.push_back(clip);
    }
  }
  return list;
}

// Compares each quad with the one before it. Unclipped quads with textures A, A, B, A give 3
// switches, 3 draw calls and 2 textures; a clip change between the first two makes it 4 draw
// calls.
DrawListCost MeasureDrawList(const DrawList& list) {
  DrawListCost cost;
  std::vector<const Texture*> seen;
  for (std::size_t i = 0; i < list.quads.size(); ++i) {
    const Texture* texture = list.quads[i].texture;
    const bool newTexture = i == 0 || texture != list.quads[i - 1].texture;
    if (newTexture) ++cost.textureSwitches;
    if (newTexture || list.clipOf[i] != list.clipOf[i - 1]) ++cost.drawCalls;
    if (std::find(seen.begin(), seen.end(), texture) == seen.end()) seen.push_back(texture);
  }
  cost.textures = seen.size();
  return cost;
}

DrawList BuildDrawList(const UiFrame& frame) {
  DrawList list = BuildDrawListInHierarchyOrder(frame);
  BatchByTexture(list);
  return list;
}

void SubmitDrawList(const DrawList& list, Renderer& renderer) {
  // At most one clip is pushed at a time, as each rectangle already holds the overlap of its
  // nested masks; -1 means none is pushed.
  int current = -1;
  for (std::size_t i = 0; i < list.quads.size(); ++i) {
    const int clip = list.clipOf[i];
    if (clip != current) {
      if (current >= 0) renderer.PopClip();
      if (clip >= 0) renderer.PushClip(list.clips[static_cast<std::size_t>(clip)]);
      current = clip;
    }
    const UiQuad& q = list.quads[i];
    renderer.DrawQuad(q.texture, q.corners, q.uv, q.color);
  }
  // The last clip has no following quad to pop it, so pushes and pops are balanced here.
  if (current >= 0) renderer.PopClip();
}

void DrawWidgets(Engine& engine, Renderer& renderer) {
  SubmitDrawList(BuildDrawList(UiFrame::Prepare(engine)), renderer);
}

DrawnPicture::DrawnPicture(DrawList list, OutputSize output) : list_(std::move(list)), output_(output) {
  textures_.reserve(list_.quads.size());
  // Ids and versions are read now and stored, so a later comparison sees the texture contents as
  // they were when the picture was built.
  for (const UiQuad& q : list_.quads)
    textures_.push_back(q.texture ? TextureState{q.texture->Id(), q.texture->ContentVersion()} : TextureState{});
}

// Textures are compared by pointer and stored state without being dereferenced. snapToPixels is
// not compared because its effect is already in the corners.
bool DrawnPicture::operator==(const DrawnPicture& other) const {
  const auto sameQuad = [](const UiQuad& a, const UiQuad& b) {
    return a.corners == b.corners && a.uv == b.uv && a.color == b.color && a.texture == b.texture;
  };
  return output_ == other.output_ && textures_ == other.textures_ && list_.clipOf == other.list_.clipOf &&
         list_.clips == other.list_.clips &&
         std::equal(list_.quads.begin(), list_.quads.end(), other.list_.quads.begin(), other.list_.quads.end(),
                    sameQuad);
}

WidgetDrawPass::WidgetDrawPass(Engine& engine, Renderer& renderer, Color clear)
    : engine_(engine), renderer_(renderer), clear_(clear) {
  // The hook holds this object's address, so the destructor has to remove it.
  hookId_ = engine_.AddFrameHook(FramePhase::Draw, [this](float) { Draw(); });
}

void WidgetDrawPass::Draw() {
  // Compared in hierarchy order, so a still page is never batched.
  DrawnPicture picture(BuildDrawListInHierarchyOrder(UiFrame::Prepare(engine_)), renderer_.Size());
  drewLastFrame_ = redraw_ || !(picture == shown_);
  if (!drewLastFrame_) return;
  // A copy is batched, so the picture kept in shown_ stays in hierarchy order and can be compared
  // with the next frame's list.
  DrawList batched = picture.list();
  BatchByTexture(batched);
  renderer_.BeginFrame(clear_);
  SubmitDrawList(batched, renderer_);
  renderer_.EndFrame();
  shown_ = std::move(picture);
  redraw_ = false;
  ++framesDrawn_;
}

WidgetDrawPass::~WidgetDrawPass() { engine_.RemoveFrameHook(hookId_); }

}  // namespace eng
