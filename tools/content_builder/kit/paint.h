// Anti-aliased drawing on engine pictures for the interface art: shapes are given as
// signed distances in pixels (negative inside), so every edge gets a one-pixel soft
// ramp; shapes without a simple distance are sampled 4 x 4 per pixel.
#pragma once

#include <functional>

#include "engine/core/color.h"
#include "engine/core/vec.h"
#include "engine/gfx/image.h"

namespace content::kit {

// Signed distance from a pixel centre (x, y), y up, to a shape's edge, in pixels.
using DistanceField = std::function<float(float x, float y)>;
// Whether a point lies inside a shape.
using InsideTest = std::function<bool(float x, float y)>;

// Pictures start transparent; these draw `color` over what is there ("source over").
void FillDistance(eng::Image& image, const DistanceField& shape, eng::Color color);
void FillSampled(eng::Image& image, const InsideTest& inside, eng::Color color);
// Colour chosen per pixel (gradients, shading); the shape decides the coverage.
void FillDistanceShaded(eng::Image& image, const DistanceField& shape,
                        const std::function<eng::Color(float x, float y)>& shade);
// Draws `source` over `image` with its bottom-left pixel at (x, y), tinted.
void Composite(eng::Image& image, const eng::Image& source, int x, int y, eng::Color tint = eng::Color::White());
// Straight-alpha "source over" of one pixel.
eng::Rgba8 Over(eng::Rgba8 destination, eng::Color source, float coverage);

// Distances of the basic shapes. Rectangles are given by their centre and half sizes.
float RoundedRectDistance(float x, float y, eng::Vec2 centre, eng::Vec2 halfSize, float radius);
float CircleDistance(float x, float y, eng::Vec2 centre, float radius);
// A ring of the given line width centred on `radius`.
float RingDistance(float x, float y, eng::Vec2 centre, float radius, float lineWidth);

// Picture scaled by a whole or fractional factor with a box filter (for downsampling
// art drawn larger than it is kept).
eng::Image Downsample(const eng::Image& image, int factor);

}  // namespace content::kit
