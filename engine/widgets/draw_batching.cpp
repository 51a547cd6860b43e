#include "engine/widgets/draw_batching.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace eng {
namespace {

// Screen bounds as edges; quads that only touch share no pixel centre, so they do not overlap.
struct Box {
  float x0, y0, x1, y1;

  static Box Of(const QuadCorners& corners) {
    const Rect r = BoundsOfCorners(corners);
    return {r.x, r.y, r.xMax(), r.yMax()};
  }
  bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  void Add(const Box& o) {
    x0 = std::min(x0, o.x0);
    y0 = std::min(y0, o.y0);
    x1 = std::max(x1, o.x1);
    y1 = std::max(y1, o.y1);
  }
};

// A coarse picture of the screen, 64 columns by 128 rows over the list's extent: which
// cells a batch's quads touch. Quads far apart in one batch (the clue numbers along the
// board's top and its left) leave the space between them free, where one bounding box
// would not.
constexpr int kColumns = 64;  // one bit each
constexpr int kRows = 128;
using CellRows = std::array<std::uint64_t, kRows>;

struct Cells {
  int row0 = 0, row1 = 0;  // inclusive
  std::uint64_t columns = 0;
};

class CellGrid {
 public:
  explicit CellGrid(const Box& extent)
      : x0_(extent.x0), y0_(extent.y0),
        xScale_(static_cast<float>(kColumns) / std::max(extent.x1 - extent.x0, 1e-3f)),
        yScale_(static_cast<float>(kRows) / std::max(extent.y1 - extent.y0, 1e-3f)) {}

  Cells Of(const Box& box) const {
    const int c0 = Cell(box.x0, x0_, xScale_, kColumns), c1 = Cell(box.x1, x0_, xScale_, kColumns);
    const std::uint64_t high = c1 == kColumns - 1 ? ~0ull : (2ull << c1) - 1;
    return {Cell(box.y0, y0_, yScale_, kRows), Cell(box.y1, y0_, yScale_, kRows), high & ~((1ull << c0) - 1)};
  }

 private:
  static int Cell(float v, float origin, float scale, int cells) {
    const float at = (v - origin) * scale;
    if (!(at > 0)) return 0;  // NaN too
    return at >= static_cast<float>(cells) ? cells - 1 : static_cast<int>(at);
  }
  float x0_, y0_, xScale_, yScale_;
};

// Quads of one texture that will be drawn together, linked first to last. A batch of a few
// quads is tested quad by quad; a larger one gets a picture of its cells the first time a
// quad comes near it.
struct TextureBatch {
  const Texture* texture;
  Box bounds;
  std::uint32_t first;
  std::uint32_t last;
  std::uint32_t size = 1;
  int cells = -1;  // its CellRows in the batcher, once made
};

constexpr std::uint32_t kQuadByQuad = 8;

// Batches runs of quads under one clip, writing each run's new order over its own stretch
// of `order` (quads never leave their run).
class RunBatcher {
 public:
  RunBatcher(const DrawList& list, const std::vector<Box>& boxes, const Box& extent, std::vector<std::uint32_t>& order)
      : list_(list), boxes_(boxes), grid_(extent), order_(order), next_(list.quads.size()) {}

  // Whether any quad of [begin, end) moved.
  bool Reorder(std::uint32_t begin, std::uint32_t end) {
    batches_.clear();
    cellRows_.clear();
    bool moved = false;
    for (std::uint32_t i = begin; i < end; ++i) {
      const Box& box = boxes_[i];
      const Texture* texture = list_.quads[i].texture;
      std::size_t target = batches_.size();
      const std::size_t stop = batches_.size() > kBatchLookBack ? batches_.size() - kBatchLookBack : 0;
      for (std::size_t j = batches_.size(); j-- > stop;) {
        if (batches_[j].texture == texture) {
          target = j;
          break;
        }
        if (Overlaps(batches_[j], box)) break;
      }
      if (target == batches_.size()) {
        batches_.push_back({texture, box, i, i});
        continue;
      }
      TextureBatch& joined = batches_[target];
      next_[joined.last] = i;
      joined.last = i;
      ++joined.size;
      joined.bounds.Add(box);
      if (joined.cells >= 0) Mark(cellRows_[static_cast<std::size_t>(joined.cells)], box);
      moved = moved || target + 1 != batches_.size();
    }
    std::uint32_t at = begin;
    for (const TextureBatch& batch : batches_) {
      for (std::uint32_t i = batch.first;; i = next_[i]) {
        order_[at++] = i;
        if (i == batch.last) break;
      }
    }
    return moved;
  }

 private:
  bool Overlaps(TextureBatch& batch, const Box& box) {
    if (!batch.bounds.Overlaps(box)) return false;
    if (batch.size <= kQuadByQuad) {
      for (std::uint32_t i = batch.first;; i = next_[i]) {
        if (boxes_[i].Overlaps(box)) return true;
        if (i == batch.last) return false;
      }
    }
    if (batch.cells < 0) {
      batch.cells = static_cast<int>(cellRows_.size());
      cellRows_.emplace_back();
      for (std::uint32_t i = batch.first;; i = next_[i]) {
        Mark(cellRows_.back(), boxes_[i]);
        if (i == batch.last) break;
      }
    }
    const CellRows& rows = cellRows_[static_cast<std::size_t>(batch.cells)];
    const Cells c = grid_.Of(box);
    for (int r = c.row0; r <= c.row1; ++r)
      if (rows[static_cast<std::size_t>(r)] & c.columns) return true;
    return false;
  }
  void Mark(CellRows& rows, const Box& box) const {
    const Cells c = grid_.Of(box);
    for (int r = c.row0; r <= c.row1; ++r) rows[static_cast<std::size_t>(r)] |= c.columns;
  }

  const DrawList& list_;
  const std::vector<Box>& boxes_;
  const CellGrid grid_;
  std::vector<std::uint32_t>& order_;
  std::vector<std::uint32_t> next_;
  std::vector<TextureBatch> batches_;
  std::vector<CellRows> cellRows_;
};

bool Within(const Box& inner, const Rect& outer) {
  return inner.x0 >= outer.x && inner.y0 >= outer.y && inner.x1 <= outer.xMax() && inner.y1 <= outer.yMax();
}

// Where the run under one clip that starts at `begin` ends: quads that need a clip all need
// the same one, and quads that need none lie inside it, so drawing them all under it
// changes no pixel. `clip` is the run's clip, -1 for none.
std::uint32_t RunEnd(const DrawList& list, const std::vector<Box>& boxes, std::uint32_t begin, int& clip) {
  const auto count = static_cast<std::uint32_t>(list.quads.size());
  clip = -1;
  if (list.clips.empty()) return count;
  Box before = boxes[begin];  // the quads of the run while it has no clip yet
  std::uint32_t end = begin;
  for (; end < count; ++end) {
    const int needs = list.clipOf[end];
    if (clip < 0) {
      if (needs >= 0) {
        if (end > begin && !Within(before, list.clips[static_cast<std::size_t>(needs)])) break;
        clip = needs;
      } else {
        before.Add(boxes[end]);
      }
    } else if (needs >= 0 ? needs != clip : !Within(boxes[end], list.clips[static_cast<std::size_t>(clip)])) {
      break;
    }
  }
  return end;
}

// Puts `items[order[k]]` at k for every k, in place (a new list this size would cost
// fresh pages of memory every frame).
void Permute(std::vector<UiQuad>& items, const std::vector<std::uint32_t>& order) {
  std::vector<bool> placed(items.size());
  for (std::uint32_t start = 0; start < items.size(); ++start) {
    if (placed[start] || order[start] == start) continue;
    const UiQuad held = items[start];
    std::uint32_t at = start;
    for (;;) {
      placed[at] = true;
      const std::uint32_t from = order[at];
      if (from == start) {
        items[at] = held;
        break;
      }
      items[at] = items[from];
      at = from;
    }
  }
}

}  // namespace

void BatchByTexture(DrawList& list) {
  const auto count = static_cast<std::uint32_t>(list.quads.size());
  if (count < 3) return;
  std::vector<Box> boxes(count);
  Box extent = Box::Of(list.quads[0].corners);
  for (std::uint32_t i = 0; i < count; ++i) {
    boxes[i] = Box::Of(list.quads[i].corners);
    extent.Add(boxes[i]);
  }
  std::vector<std::uint32_t> order(count);
  RunBatcher batcher(list, boxes, extent, order);
  bool moved = false;
  for (std::uint32_t begin = 0; begin < count;) {
    int clip = -1;
    const std::uint32_t end = RunEnd(list, boxes, begin, clip);
    moved = batcher.Reorder(begin, end) || moved;
    std::fill(list.clipOf.begin() + begin, list.clipOf.begin() + end, clip);
    begin = end;
  }
  if (moved) Permute(list.quads, order);
}

}  // namespace eng
