/*
 * Keeps the board picture and an optional edge picture in step, writing both in memory until
 * TextureApply uploads them. SetUp comes first: it takes the size from the blank picture, makes
 * the edge texture with a square block of pixels per cell, and clears both. After that SetPixel
 * picks a cell's colour and decides whether it needs an outline, while ClearPixel wipes the cell
 * and its outline together.
 */
#include "game/board/gridlo_renderer.h"

#include <algorithm>
#include <limits>

#include "engine/widgets/raw_image.h"
#include "game/board/cell_edge.h"
#include "game/catalogue/storage_controller.h"

namespace Gridlo {

eng::Color FixedCellColor(int mapColorIndex, eng::Color color1, eng::Color color2, eng::Color color3) {
  if (mapColorIndex == 1) return color1;
  if (mapColorIndex == 2) return color2;
  return color3;
}

void GridloRenderer::SetUp(std::shared_ptr<eng::Texture> blankPicture, ColorGrid solutionColors) {
  // The size is read before the picture is moved away below. Without a picture it is 0 by 0, which
  // leaves no edge texture and hides the edge image.
  width_ = blankPicture ? blankPicture->Width() : 0;
  height_ = blankPicture ? blankPicture->Height() : 0;
  SetGridloTexture(std::move(blankPicture));
  if (edgeImage) {
    edgeResolution_ = CellEdgeResolution(std::max(width_, height_));
    edges_ = width_ > 0 && height_ > 0 ? std::make_shared<eng::Texture>(width_ * edgeResolution_,
                                                                         height_ * edgeResolution_,
                                                                         eng::FilterMode::Point)
                                       : nullptr;
    edgeImage->SetTexture(edges_);
    edgeImage->gameObject().SetActive(edges_ != nullptr);
  }
  ClearPixels();
  colors = std::move(solutionColors);
}

void GridloRenderer::SetGridloTexture(std::shared_ptr<eng::Texture> texture) {
  texture_ = std::move(texture);
  if (stageImage) stageImage->SetTexture(texture_);
}

bool GridloRenderer::CheckColorPixel(int x, int y) const {
  if (y < 0 || y >= static_cast<int>(colors.size())) return false;
  const auto& row = colors[static_cast<std::size_t>(y)];
  if (x < 0 || x >= static_cast<int>(row.size())) return false;
  return row[static_cast<std::size_t>(x)].a > std::numeric_limits<float>::denorm_min();
}

void GridloRenderer::SetPixel(int x, int y) {
  if (!texture_) return;
  eng::Color color;
  // The bounds come before the lookup, so a cell outside the solution grid gets the fixed colour.
  if (StorageController::UseAutoCheck() && StorageController::UseMapColor() && y >= 0 &&
      y < static_cast<int>(colors.size()) && x >= 0 && x < static_cast<int>(colors[static_cast<std::size_t>(y)].size()))
    color = colors[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
  else
    color = FixedCellColor(StorageController::MapColorIndex(), color1, color2, color3);
  texture_->SetPixel(x, y, color);
  const eng::Color edge = CellEdgeColor(color);
  // A null edge wipes the block, so an outline from an earlier colour does not linger.
  PaintEdge(x, y, NeedsCellEdge(color, emptyCellColor, pageColor) ? &edge : nullptr);
}

void GridloRenderer::ClearPixel(int x, int y) {
  if (texture_) texture_->SetPixel(x, y, {0, 0, 0, 0});
  PaintEdge(x, y, nullptr);
}

void GridloRenderer::PaintEdge(int x, int y, const eng::Color* edge) {
  if (!edges_ || x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const int n = edgeResolution_;
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      // With n = 4 the indexes 0 and 3 form the ring and the inner 2 by 2 stays clear; with n = 1
      // or 2 the whole block is ring.
      const bool ring = i == 0 || j == 0 || i == n - 1 || j == n - 1;
      edges_->SetPixel(x * n + i, y * n + j, edge && ring ? *edge : eng::Color{0, 0, 0, 0});
    }
}

void GridloRenderer::ClearPixels() {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) ClearPixel(x, y);
  TextureApply();
}

void GridloRenderer::TextureApply() {
  if (texture_) texture_->Apply();
  if (edges_) edges_->Apply();
}

}  // namespace Gridlo
