/*
 * Copies a rectangle of pixels into a texture of its own, reshapes a flat colour array into rows,
 * and joins a big stage's panels into one rectangle. The functions keep no state between calls.
 */
#include "game/catalogue/stage_pictures.h"

namespace Utility {

void CopyColor(const eng::Texture& sourceTexture, eng::Texture& output, Gridlo::RectInt rect) {
  const auto pixels = sourceTexture.GetPixels(rect.x, rect.y, rect.width, rect.height);
  output.SetPixels(0, 0, rect.width, rect.height, pixels);
  output.Apply();
}

void OneDimensionalColorToTwoDimensionalColor(const std::vector<eng::Color>& colors,
                                              Gridlo::ColorGrid& newColors, int width, int height) {
  // A negative size counts as 0; cast straight to size_t it would ask for a huge grid.
  newColors.assign(static_cast<std::size_t>(std::max(height, 0)), {});
  for (int i = 0; i < height; ++i) {
    auto& row = newColors[static_cast<std::size_t>(i)];
    row.resize(static_cast<std::size_t>(std::max(width, 0)));
    for (int j = 0; j < width; ++j) {
      const auto k = static_cast<std::size_t>(j + i * width);
      // A cell past the end of a short array becomes transparent. With width 3, row 1 and column 2
      // read entry 5.
      row[static_cast<std::size_t>(j)] = k < colors.size() ? colors[k] : eng::Color{0, 0, 0, 0};
    }
  }
}

Gridlo::RectInt BigStageRect(const JsonClass::BigStage& bigStage) {
  const auto& panels = bigStage.stageInfos;
  if (panels.empty() || bigStage.xCount <= 0) return {};
  Gridlo::RectInt rect{panels.front().x, panels.back().y, 0, 0};
  // Four 10 x 10 panels with xCount 2 give width 20 from panels 0 and 1, and height 20 from panels
  // 0 and 2.
  for (int i = 0; i < bigStage.xCount && i < static_cast<int>(panels.size()); ++i)
    rect.width += panels[static_cast<std::size_t>(i)].width;
  for (std::size_t i = 0; i < panels.size(); i += static_cast<std::size_t>(bigStage.xCount))
    rect.height += panels[i].height;
  return rect;
}

}  // namespace Utility
