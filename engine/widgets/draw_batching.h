// Batching a draw list by texture without changing its picture: a renderer flushes its
// batch whenever the texture (or the clip) changes, so quads of one texture drawn one after
// another cost one draw call.
//
// The rule: a quad may be moved earlier, to just after the latest earlier quad of its
// texture, only past quads whose screen bounds it does not overlap, and never across a
// change of clip. Quads that overlap keep their order, so every pixel gets the same quads
// blended in the same order.
//
// Clip changes are made as few as the picture allows first: a quad that lies wholly inside
// a clip looks the same drawn under it or not, so the list is cut into runs under one clip
// (quads that need that clip, and quads inside it that need none), and quads move only
// within their run.
#pragma once

#include <cstddef>

#include "engine/widgets/widget_draw.h"

namespace eng {

// A quad looks back over at most this many batches (runs of one texture) for one of its
// own, which keeps the pass linear in the number of quads.
inline constexpr std::size_t kBatchLookBack = 16;

// Reorders `list` in place by the rule above; `list.clipOf` tells, on the way in, the clip
// each quad needs (-1: none), and on the way out the clip of its run.
void BatchByTexture(DrawList& list);

}  // namespace eng
