// The board picture: one pixel per cell, stretched over the board area with point
// filtering. The marking rules paint and clear cells in memory; one upload per operation
// shows them.
#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/gfx/texture.h"
#include "game/catalogue/gridlo_mgr.h"

namespace eng {
class RawImage;
}

namespace Gridlo {

class GridloRenderer : public eng::Component {
 public:
  // Set in the scene.
  eng::RawImage* stageImage = nullptr;
  eng::Color color1 = eng::Color::White();
  eng::Color color2 = eng::Color::White();
  eng::Color color3 = eng::Color::White();
  // Optional: over the board picture, the edges of cells coloured too close to an empty
  // cell (`emptyCellColor`) or to the page around the board (`pageColor`).
  eng::RawImage* edgeImage = nullptr;
  eng::Color emptyCellColor = eng::Color::White();
  eng::Color pageColor = eng::Color::White();

  // A blank board picture for a stage and the stage's solution colours [y][x].
  void SetUp(std::shared_ptr<eng::Texture> blankPicture, ColorGrid solutionColors);
  // Whether the solution has cell (x, y) coloured: its alpha is above zero.
  bool CheckColorPixel(int x, int y) const;
  // Paints the cell in the colour the settings ask for: the picture's own under auto-check
  // with map colour, else the chosen fixed colour.
  void SetPixel(int x, int y);
  void ClearPixel(int x, int y);
  void ClearPixels();
  void TextureApply();

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::shared_ptr<eng::Texture>& GridloTexture() const { return texture_; }

 private:
  void SetGridloTexture(std::shared_ptr<eng::Texture> texture);
  // The cell's block of the edge picture: a ring of `edge`, or clear.
  void PaintEdge(int x, int y, const eng::Color* edge);

  ColorGrid colors;
  std::shared_ptr<eng::Texture> texture_;
  std::shared_ptr<eng::Texture> edges_;
  int edgeResolution_ = 1;
  int width_ = 0;
  int height_ = 0;
};

// The fixed colour a stored colour index picks: 1 and 2 their own, anything else the third.
eng::Color FixedCellColor(int mapColorIndex, eng::Color color1, eng::Color color2, eng::Color color3);

}  // namespace Gridlo
