// The intro and all-clear pages: the lines of a localized text fade in one after another
// on the line widgets of a container, then the button's glow comes on and the button fades
// in. A text with fewer lines than widgets leaves the rest empty (and takes no time for
// them); extra lines are not shown. A tap on the page completes the whole sequence at once.
#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/text.h"

namespace Ubo {

// Exactly `widgetCount` lines of `text`, split at line feeds.
std::vector<std::string> LinesForWidgets(const std::string& text, std::size_t widgetCount);

struct FadeInLinesParts {
  eng::GameObject* lineContainer = nullptr;  // its texts, in hierarchy order, are the lines
  eng::CanvasGroup* button = nullptr;  // the button with its label
  eng::GameObject* fadeButtonEffect = nullptr;
};

// Makes everything transparent, then plays the lines of the text with key `textKey`,
// `seconds` each. Returns the running sequence.
eng::Sequence PlayFadeInLines(const FadeInLinesParts& parts, const std::string& textKey, float seconds);

}  // namespace Ubo
