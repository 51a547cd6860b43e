// Small helpers that keep the scene builders readable: placing rectangles and adding the
// common widgets with their look.
#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/game_object.h"
#include "engine/core/vec.h"
#include "engine/gfx/text_alignment.h"

namespace eng {
class Button;
class Canvas;
class ImageWidget;
class Scene;
class Text;
}  // namespace eng

namespace scenes {

// The layout size every page is drawn for; the canvas scaler fits it to the screen.
inline constexpr eng::Vec2 kReferenceResolution{540.0f, 960.0f};

// A root canvas with a scaler at the reference resolution.
eng::GameObject* MakeCanvas(eng::Scene& scene, const std::string& name, int sortingOrder = 0);
// A child filling its parent.
eng::GameObject* FullChild(eng::GameObject& parent, const std::string& name);
// A child of a fixed size at a point given as a fraction of the parent (anchor = pivot).
eng::GameObject* PlacedChild(eng::GameObject& parent, const std::string& name, eng::Vec2 anchor,
                             eng::Vec2 offset, eng::Vec2 size);

eng::ImageWidget* AddImage(eng::GameObject& object, eng::Color color);
eng::Text* AddText(eng::GameObject& object, const std::string& text, int size, eng::Color color,
                   eng::TextAlignment alignment = eng::TextAlignment::MiddleCenter);
// A kit button (scenes/kit.h) with a label (a child `name` + "Label") and, when named, an
// icon from the icon font at its left (alone and centred without a label); returns the
// button.
eng::Button* AddLabelledButton(eng::GameObject& parent, const std::string& name, const std::string& label,
                               eng::Vec2 anchor, eng::Vec2 offset, eng::Vec2 size, eng::Color plate,
                               eng::Color ink, const std::string& icon = {});

}  // namespace scenes
