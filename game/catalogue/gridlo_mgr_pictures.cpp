// The picture members of the catalogue manager: stage and big-stage pictures cut from the
// total picture once per run, and the active stage's solution grid.
#include "game/catalogue/stage_pictures.h"
#include "game/catalogue/gridlo_mgr.h"

namespace Gridlo {

std::shared_ptr<eng::Texture> GridloMgr::CreateTexture(RectInt rect, bool setColor) const {
  auto picture = std::make_shared<eng::Texture>(rect.width, rect.height, eng::FilterMode::Point);
  if (setColor && totalTexture) Utility::CopyColor(*totalTexture, *picture, rect);
  return picture;
}

std::shared_ptr<eng::Texture> GridloMgr::CachedPicture(const std::string& key, RectInt rect) {
  // A key not seen before gets a null entry here, which is then filled; later calls return that
  // same texture. The rectangle counts only when the entry is filled, so a key must always stand
  // for the same rectangle.
  auto& cached = cachingedStageTextures[key];
  if (!cached) cached = CreateTexture(rect, true);
  return cached;
}

namespace {

std::shared_ptr<eng::Texture> PictureOfGrid(const ColorGrid& grid, int width, int height) {
  auto picture = std::make_shared<eng::Texture>(width, height, eng::FilterMode::Point);
  std::vector<eng::Color> pixels;
  pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  // Rows are joined in grid order into one flat list: at width 5, column 2 of row 1 lands at index
  // 7. The grid must therefore hold exactly height rows of width colours.
  for (const auto& row : grid) pixels.insert(pixels.end(), row.begin(), row.end());
  picture->SetPixels(0, 0, width, height, pixels);
  picture->Apply();
  return picture;
}

}  // namespace

std::shared_ptr<eng::Texture> GridloMgr::GetStageTexture(const JsonClass::StageInfo& stageInfo) {
  // Drawn from its own solution, not cut from the total picture.
  if (const SourcedStage* sourced = sources_.StageOf(&stageInfo))
    return PictureOfGrid(sourced->solution, stageInfo.width, stageInfo.height);
  return CachedPicture(stageInfo.uniqueKey, {stageInfo.x, stageInfo.y, stageInfo.width, stageInfo.height});
}

std::shared_ptr<eng::Texture> GridloMgr::GetStageTexture(const JsonClass::BigStage& bigStage) {
  return CachedPicture(bigStage.name[0], Utility::BigStageRect(bigStage));
}

void GridloMgr::GetActiveStageColor(ColorGrid& output) const {
  // A sourced stage answers with a copy of its solution and returns before the total picture is
  // read.
  if (const SourcedStage* sourced = sources_.StageOf(activeStageInfo_)) {
    output = sourced->solution;
    return;
  }
  const RectInt rect = GetRectInt();
  std::vector<eng::Color> pixels;
  if (totalTexture) pixels = totalTexture->GetPixels(rect.x, rect.y, rect.width, rect.height);
  // The flat list is cut into rows by the width, so both sizes must come from the rectangle the
  // pixels were read with.
  Utility::OneDimensionalColorToTwoDimensionalColor(pixels, output, rect.width, rect.height);
}

}  // namespace Gridlo
