#include "engine/widgets/ui_frame.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/scene_changes.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/component_kinds.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_mask.h"

namespace eng {

namespace {

// Canvases below a root canvas draw as part of it, so the search stops at the first one.
void CollectRootCanvases(const GameObject& object, std::vector<Canvas*>& out) {
  if (!object.activeInHierarchy()) return;
  for (const auto& c : object.components()) {
    if (!(KindsOf(*c) & kCanvasKind)) continue;
    if (c->enabled()) out.push_back(static_cast<Canvas*>(c.get()));
    return;
  }
  for (const auto& child : object.children()) CollectRootCanvases(*child, out);
}

}  // namespace

std::vector<Canvas*> RootCanvases(const Engine& engine) {
  std::vector<Canvas*> roots;
  for (const Scene* scene : engine.LiveScenes())
    for (const auto& root : scene->roots()) CollectRootCanvases(*root, roots);
  std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder() < b->sortingOrder();
  });
  return roots;
}

void UiFrame::Scan(GameObject& object, float alpha, bool blocks, int clip) {
  if (!object.activeInHierarchy()) return;
  const std::size_t firstGraphic = entries_.size();
  const std::size_t firstClip = clips_.size(), firstGroup = layoutGroups_.size(),
                    firstPost = postLayout_.size();
  std::size_t graphics = 0;
  for (const auto& c : object.components()) {
    const unsigned kinds = KindsOf(*c);
    if (!kinds) continue;
    if (!c->enabled()) {
      // A switched-off canvas hides what it holds.
      if (kinds & kCanvasKind) {
        entries_.resize(firstGraphic);
        clips_.resize(firstClip);
        layoutGroups_.resize(firstGroup);
        postLayout_.resize(firstPost);
        return;
      }
      continue;
    }
    Component* component = c.get();
    if (kinds & kGraphicKind) {
      entries_.push_back({static_cast<Graphic*>(component), 0.0f, false, -1, pixelsPerUnit_});
      ++graphics;
    }
    if (kinds & kCanvasGroupKind) {
      const auto* group = static_cast<const CanvasGroup*>(component);
      alpha *= group->alpha();
      blocks = blocks && group->blocksRaycasts();
    }
    if (kinds & kRectMaskKind) {
      clips_.push_back({static_cast<const RectMask*>(component), clip, {}});
      clip = static_cast<int>(clips_.size()) - 1;
    }
    if (kinds & kLayoutGroupKind) layoutGroups_.push_back(static_cast<LayoutGroup*>(component));
    if (kinds & kPostLayoutKind) postLayout_.push_back(dynamic_cast<IPostLayout*>(component));
  }
  // Groups and masks anywhere on the object also cover its own graphics.
  for (std::size_t i = firstGraphic; i < firstGraphic + graphics; ++i)
    entries_[i] = {entries_[i].graphic, alpha, blocks, clip, pixelsPerUnit_};
  for (const auto& child : object.children()) Scan(*child, alpha, blocks, clip);
}

void UiFrame::Finish() {
  for (int axis = 0; axis < 2; ++axis) {
    for (auto it = layoutGroups_.rbegin(); it != layoutGroups_.rend(); ++it)
      (*it)->CalculateLayout(axis);
    for (LayoutGroup* g : layoutGroups_) g->ApplyLayout(axis);
  }
  for (IPostLayout* p : postLayout_) p->AfterLayout();
  // Parents come before their children in the list, so each overlap builds on its parent's.
  for (UiClip& clip : clips_) {
    clip.screen = clip.mask->ScreenRect();
    if (clip.parent >= 0)
      clip.screen = Intersect(clip.screen, clips_[static_cast<std::size_t>(clip.parent)].screen);
  }
}

namespace {

struct FrameCache {
  const Engine* engine = nullptr;
  std::uint64_t changes = 0;
  std::uint64_t builds = 0;
  UiFrame frame;
};

// Never destroyed: the end of an engine kept in a static, after this cache's own end at
// exit, still forgets the frame.
FrameCache& Cache() {
  static auto* cache = new FrameCache;
  return *cache;
}

// The cached frame points at widgets of the engine that ends.
void ForgetCachedFrame() {
  FrameCache& cache = Cache();
  cache.engine = nullptr;
  cache.frame = {};
}

}  // namespace

const UiFrame& UiFrame::Prepare(Engine& engine) {
  FrameCache& cache = Cache();
  if (cache.engine == &engine && cache.changes == SceneChanges::Count()) return cache.frame;
  if (!cache.engine) Engine::AddRunStateReset(&ForgetCachedFrame);
  cache.frame = Build(engine);
  // Counted after the layout, whose own placements are part of this frame.
  cache.changes = SceneChanges::Count();
  cache.engine = &engine;
  ++cache.builds;
  return cache.frame;
}

std::uint64_t UiFrame::BuildCount() { return Cache().builds; }

UiFrame UiFrame::Build(Engine& engine) {
  UiFrame frame;
  for (Canvas* canvas : RootCanvases(engine)) {
    canvas->FitScreen(engine.ScreenSize());
    frame.pixelsPerUnit_ = canvas->scaleFactor();
    frame.Scan(canvas->gameObject(), 1.0f, true, -1);
  }
  frame.Finish();
  return frame;
}

bool UiFrame::InsideClip(int clip, Vec2 point) const {
  // The chain's innermost rectangle is already the overlap of all of them.
  if (clip < 0) return true;
  const Rect& r = clips_[static_cast<std::size_t>(clip)].screen;
  return r.width > 0 && r.height > 0 && r.Contains(point);
}

Graphic* UiFrame::Raycast(Vec2 point) const {
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    if (!it->blocksRaycasts || !it->graphic->raycastTarget()) continue;
    if (!InsideClip(it->clip, point)) continue;
    if (it->graphic->HitTest(point)) return it->graphic;
  }
  return nullptr;
}

}  // namespace eng
