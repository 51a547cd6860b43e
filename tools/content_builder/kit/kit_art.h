// The interface art of the game as pure functions: each returns a picture drawn at
// kArtScale pixels per canvas unit and, for 9-sliced pieces, the border that keeps the
// corners; the middle between the borders is plain so it stretches without showing.
// Faces, windows, frames, glows and dots are white and grey so the game tints them;
// hearts and the locked card carry their own colours.
#pragma once

#include "engine/gfx/image.h"
#include "engine/gfx/sprite.h"

namespace content::kit {

// Pixels per canvas unit: the layout is made for 540 x 960 and shown up to 1080 x 2340,
// about 2.4 times larger, so the art is drawn three times larger than its layout size.
inline constexpr int kArtScale = 3;

struct Art {
  eng::Image image;
  eng::SpriteBorder border;  // pixels; zero for pictures that are not 9-sliced
};

// A raised button face: rounded corners of `radiusUnits`, a light top, and a darker lip
// along the bottom edge that gives it depth.
Art ButtonFace(float radiusUnits, float lipUnits);
// A popup window: white with a faint outline.
Art WindowFace(float radiusUnits);
// The outline of a rounded rectangle, `lineUnits` wide, transparent inside.
Art OutlineFrame(float radiusUnits, float lineUnits);
// A soft light that fades to nothing over `spreadUnits` outside a rounded rectangle.
Art SoftGlow(float spreadUnits);
// A page dot: filled when on, a ring when off.
Art PageDot(bool on, float diameterUnits);
// A life: a red heart with a shine, or the grey outline left when it is lost.
Art Heart(bool full, float sideUnits);
// A four-pointed star with a soft halo, drawn on a radial fill.
Art StarSpark(float sideUnits);
// The thin ring that grows from the finger when play starts.
Art BurstRing(float sideUnits, float lineUnits);
// The face of a stage button that is not solved yet: paper with a faint grid.
Art StageFace(float radiusUnits);
// A gallery card for a chapter not reached yet: a lock on a muted, striped card.
Art LockedCard(float sideUnits, const eng::Image& lockIcon);

}  // namespace content::kit
