// The board area of the play page: the masked viewport that takes every finger on the
// board, the zoomed and panned content with the cell layer, grid lines, stroke highlight
// and cursor frame, the two rulers shown while zoomed, and the floating length label.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"

namespace eng {
class ImageWidget;
}

namespace Gridlo {
class GraduationController;
class LineMaker;
class LogicHintOverlay;
class Loupe;
class PictureScrollArea;
class SelectedCellGrid;
class TouchController;
class TouchInfoImage;
}  // namespace Gridlo

namespace scenes {

struct BoardAreaParts {
  eng::RectTransform* frame = nullptr;    // "BoardArea": a fixed 480 x 480 frame, centred in the parent
  eng::RectTransform* mapArea = nullptr;  // pinned to the frame's top-left corner; sized with the board
  Gridlo::PictureScrollArea* scrollArea = nullptr;
  eng::RectTransform* viewport = nullptr;     // stretched over the map area, masked
  eng::RectTransform* content = nullptr;      // stretched over the viewport, zoomed and panned
  eng::RectTransform* mapCollider = nullptr;  // the cells' rectangle, in the content
  eng::GameObject* boardPicture = nullptr;    // stretched over the cells, drawn first: the board picture goes here
  eng::GameObject* cellHolder = nullptr;      // stretched over the cells, above the picture: crosses go here
  Gridlo::LineMaker* lineMaker = nullptr;
  eng::ImageWidget* highlight = nullptr;
  Gridlo::SelectedCellGrid* cursorFrame = nullptr;
  Gridlo::LogicHintOverlay* logicHintOverlay = nullptr;  // over the cells, under the rulers
  Gridlo::GraduationController* rowRuler = nullptr;     // along the viewport's left edge
  Gridlo::GraduationController* columnRuler = nullptr;  // along its top edge
  Gridlo::TouchInfoImage* touchInfo = nullptr;
  Gridlo::Loupe* loupe = nullptr;  // under the label layer, above the label
  Gridlo::TouchController* touchController = nullptr;
};

// The longest side the board is ever given.
inline constexpr float kBoardSide = 480.0f;

// Builds the area under `parent`; the length label and the loupe go under `labelLayer`
// (something stretched over the screen and drawn above the clue strips, so neither is ever
// hidden under them).
BoardAreaParts BuildBoardArea(eng::GameObject& parent, eng::GameObject& labelLayer);

// The loupe, hidden, under `layer` (board_loupe.cpp).
Gridlo::Loupe* BuildLoupe(eng::GameObject& layer);

}  // namespace scenes
