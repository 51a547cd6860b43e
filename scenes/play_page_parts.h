// What the play page's builder files hand each other.
#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/core/game_object.h"

namespace eng {
class Texture;
}

namespace Gridlo {
class GridloChecker;
class GridloController;
class GridloRenderer;
class LogicGroupController;
}  // namespace Gridlo

namespace scenes::play_page {

// Board block layout in board units: the board's longer side is 480; the row clues take
// a strip left of it and the column clues one above it.
inline constexpr float kRowClueWidth = 130.0f;
inline constexpr float kColumnClueHeight = 160.0f;

namespace colors {
inline constexpr eng::Color kClueBacking = eng::Color::FromBytes(30, 34, 52);
inline constexpr eng::Color kClueLine = eng::Color::FromBytes(36, 60, 108);
inline constexpr eng::Color kClueHighlight = eng::Color::FromBytes(58, 96, 164);
// A mid-dark board: white crosses, red crosses, pale and dark picture colours all stand
// out from it.
inline constexpr eng::Color kBoard = eng::Color::FromBytes(92, 100, 128);
inline constexpr eng::Color kGridLine = eng::Color::FromBytes(255, 255, 255, 46);
inline constexpr eng::Color kGridEdgeLine = eng::Color::FromBytes(255, 255, 255, 140);
inline constexpr eng::Color kCell1 = eng::Color::FromBytes(255, 128, 96);
inline constexpr eng::Color kCell2 = eng::Color::FromBytes(46, 150, 140);
inline constexpr eng::Color kCell3 = eng::Color::FromBytes(250, 246, 236);
}  // namespace colors

// The clue strips hung on the board's frame (left and above it) and the clue templates.
Gridlo::LogicGroupController* BuildClueStrips(eng::GameObject& host, eng::RectTransform& boardFrame,
                                              eng::RectTransform& poolHolder);

// The cross drawn on crossed cells, white with a dark rim; tinted red for refused ones.
std::shared_ptr<eng::Texture> MakeCrossTexture();

// The board picture in its slot and the checker on the crosses' holder, both over the
// cells; the viewport's ground becomes the board's colour.
struct CellLayer {
  Gridlo::GridloRenderer* renderer = nullptr;
  Gridlo::GridloChecker* checker = nullptr;
};
CellLayer BuildCellLayer(eng::GameObject& host, eng::GameObject& boardPicture, eng::GameObject& cellHolder,
                         eng::GameObject& viewport);

}  // namespace scenes::play_page
