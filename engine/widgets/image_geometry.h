// The quads of an image widget, free of objects: simple, 9-sliced, or partly filled
// (horizontally, vertically or round like a clock hand), in the widget's local units.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/vec.h"

namespace eng {

class Texture;
struct Rect;
struct Sprite;
struct UiQuad;

enum class FillMethod { Horizontal, Vertical, Radial360 };

// Where a fill starts. Horizontal: Left or Right; Vertical: Bottom or Top; Radial360: the
// side of the centre the sweep starts from.
enum class FillOrigin { Left = 0, Right = 1, Bottom = 0, Top = 1 };
enum class RadialOrigin { Bottom, Right, Top, Left };

struct FillSettings {
  FillMethod method = FillMethod::Horizontal;
  int origin = 0;  // a FillOrigin or RadialOrigin value
  float amount = 1.0f;
  bool clockwise = true;
  // A round fill is drawn as thin upright strips (the renderer maps textures onto
  // rectangles exactly); this many per half of the picture.
  int radialStrips = 32;
};

// The largest part of `area` with the picture's proportions, placed by `pivot`.
Rect PreserveAspectRect(const Rect& area, Vec2 pictureSize, Vec2 pivot);

// One quad over the area.
void AppendSimpleQuads(std::vector<UiQuad>& out, const Rect& area, const Rect& uv, Color color,
                       const Texture* texture);
// Corners keep their size (times `borderScale`), edges and centre stretch.
void AppendSlicedQuads(std::vector<UiQuad>& out, const Rect& area, const Sprite& sprite,
                       Color color, float borderScale, bool fillCenter);
// The filled share of the picture; nothing at amount 0, all of it at 1.
void AppendFilledQuads(std::vector<UiQuad>& out, const Rect& area, const Rect& uv, Color color,
                       const Texture* texture, const FillSettings& fill);

}  // namespace eng
