// One consistent view of every widget on screen, used for drawing and for every pointer
// event: the root canvases fitted to the screen, layout applied, and every visible graphic
// in draw order with the alpha, pointer blocking and clipping that the canvas groups and
// masks above it give. It is made again only after something it is built from changed
// (see SceneChanges), so all the pointer events of a frame and its drawing share one.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/rect.h"
#include "engine/core/vec.h"
#include "engine/widgets/post_layout.h"

namespace eng {

class Canvas;
class Engine;
class GameObject;
class Graphic;
class LayoutGroup;
class RectMask;

struct UiClip {
  const RectMask* mask = nullptr;
  int parent = -1;  // the enclosing mask's clip, or -1
  Rect screen;      // this mask's rectangle on screen overlapped with the enclosing ones
};

struct UiEntry {
  Graphic* graphic = nullptr;
  float alpha = 1.0f;          // product of the canvas groups above and on it
  bool blocksRaycasts = true;  // no group above turns the pointer off
  int clip = -1;               // index into the frame's clips, -1 when unclipped
  float pixelsPerUnit = 1.0f;  // its root canvas's scale factor
};

class UiFrame {
 public:
  // The live scenes' root canvases in draw order, fitted to the engine's screen and laid
  // out, with every visible graphic collected: the frame made last while nothing changed
  // since, else a new one. The reference holds until the next call.
  static const UiFrame& Prepare(Engine& engine);
  // How many frames Prepare has made so far (not reused).
  static std::uint64_t BuildCount();

  const std::vector<UiEntry>& entries() const { return entries_; }
  const std::vector<UiClip>& clips() const { return clips_; }
  // Whether a screen point lies inside every mask of a clip chain.
  bool InsideClip(int clip, Vec2 point) const;

  // The topmost graphic under a screen point that takes the pointer, or null.
  Graphic* Raycast(Vec2 point) const;

 private:
  static UiFrame Build(Engine& engine);
  void Scan(GameObject& object, float alpha, bool blocks, int clip);
  void Finish();

  std::vector<UiEntry> entries_;
  std::vector<UiClip> clips_;
  std::vector<LayoutGroup*> layoutGroups_;
  std::vector<IPostLayout*> postLayout_;
  float pixelsPerUnit_ = 1.0f;  // of the canvas being scanned
};

// The root canvases of the live scenes, in draw order: sorting order, then hierarchy order.
std::vector<Canvas*> RootCanvases(const Engine& engine);

}  // namespace eng
