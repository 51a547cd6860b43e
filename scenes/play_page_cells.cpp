// The cells' layer of the play page: a light board, the board picture stretched over it
// with sharp pixels, and the crosses, drawn in code.
#include <algorithm>
#include <cmath>

#include "engine/gfx/texture.h"
#include "engine/widgets/image_widget.h"
#include "engine/widgets/raw_image.h"
#include "game/board/cross_mark.h"
#include "game/board/gridlo_checker.h"
#include "game/board/gridlo_renderer.h"
#include "scenes/colors.h"
#include "scenes/play_page_parts.h"
#include "scenes/ui_build.h"

namespace scenes::play_page {

// A cross of white strokes with a dark rim, so it reads on the light board and on any
// neighbouring colour; the tint makes the refused ones red.
std::shared_ptr<eng::Texture> MakeCrossTexture() {
  constexpr int kSide = 48;
  auto texture = std::make_shared<eng::Texture>(kSide, kSide, eng::FilterMode::Bilinear);
  const float c = (kSide - 1) / 2.0f;
  const float reach = kSide * 0.30f;  // half the length of each stroke along its diagonal
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const float dx = static_cast<float>(x) - c;
      const float dy = static_cast<float>(y) - c;
      // Distance to the nearer diagonal, and how far along it the pixel lies.
      const float d1 = std::abs(dx - dy) / std::sqrt(2.0f);
      const float d2 = std::abs(dx + dy) / std::sqrt(2.0f);
      const float along1 = std::abs(dx + dy) / std::sqrt(2.0f);
      const float along2 = std::abs(dx - dy) / std::sqrt(2.0f);
      auto stroke = [&](float across, float along) {
        const float overshoot = std::max(0.0f, along - reach);
        return std::sqrt(across * across + overshoot * overshoot);
      };
      const float d = std::min(stroke(d1, along1), stroke(d2, along2));
      const float core = std::clamp(3.2f - d, 0.0f, 1.0f);
      const float rim = std::clamp(5.2f - d, 0.0f, 1.0f);
      const float shade = core + (1.0f - core) * 0.22f;  // white core, dark rim
      texture->SetPixel(x, y, {shade, shade, shade, rim * 0.95f});
    }
  }
  texture->Apply();
  return texture;
}

CellLayer BuildCellLayer(eng::GameObject& host, eng::GameObject& boardPicture, eng::GameObject& cellHolder,
                         eng::GameObject& viewport) {
  CellLayer parts;
  if (auto* ground = viewport.GetComponent<eng::Graphic>()) ground->SetColor(colors::kBoard);

  auto* stageImage = boardPicture.AddComponent<eng::RawImage>();
  stageImage->SetRaycastTarget(false);
  parts.renderer = host.AddComponent<Gridlo::GridloRenderer>();
  parts.renderer->stageImage = stageImage;
  parts.renderer->color1 = colors::kCell1;
  parts.renderer->color2 = colors::kCell2;
  parts.renderer->color3 = colors::kCell3;
  eng::GameObject* edges = FullChild(boardPicture, "CellEdges");
  parts.renderer->edgeImage = edges->AddComponent<eng::RawImage>();
  parts.renderer->edgeImage->SetRaycastTarget(false);
  edges->SetActive(false);  // until a board gives it its picture
  parts.renderer->emptyCellColor = colors::kBoard;
  parts.renderer->pageColor = palette::kPaper;

  parts.checker = cellHolder.AddComponent<Gridlo::GridloChecker>();
  auto crossTexture = MakeCrossTexture();
  parts.checker->crossMarkTemplate = eng::Prefab<Gridlo::CrossMark>([crossTexture](eng::GameObject& parent) {
    eng::GameObject* object = parent.CreateChild("CrossMark");
    auto* image = object->AddComponent<eng::RawImage>();
    image->SetTexture(crossTexture);
    image->SetRaycastTarget(false);
    auto* mark = object->AddComponent<Gridlo::CrossMark>();
    mark->rawImage = image;
    return mark;
  });
  return parts;
}

}  // namespace scenes::play_page
