/*
 * Draws the board's grid from pooled image objects. CreateLine hands back the lines of the
 * previous board, then takes one for each line GridLineLayout yields and gives it colour, size and
 * place. The pool is built once, by Initialize or by the first CreateLine, whichever comes first.
 */
#include "game/board/line_maker.h"

#include "engine/core/game_object.h"
#include "game/board/overlay_layout.h"

namespace Gridlo {

void LineMaker::Initialize() {
  if (linePool) return;
  eng::Prefab<eng::ImageWidget> line([](eng::GameObject& parent) {
    auto* image = parent.CreateChild("Line")->AddComponent<eng::ImageWidget>();
    image->SetRaycastTarget(false);  // fingers go through to the board area
    image->SetSnapToPixels(true);    // a line under a pixel wide would fall between pixel centres
    return image;
  });
  linePool = std::make_unique<MonoObjPool<eng::ImageWidget>>(line, POOL_SIZE, POOL_GROWTH, &transform());
}

void LineMaker::CreateLine(int width, int height, float cellSize) {
  if (!linePool) Initialize();
  linePool->CollectionAll();
  for (const GridLine& gridLine : GridLineLayout(width, height, cellSize, THICKNESS)) {
    eng::ImageWidget* line = linePool->Pop();
    line->gameObject().SetParent(&gameObject());
    line->SetColor(gridLine.thick ? edgeLineColor : lineColor);
    eng::RectTransform& rt = line->transform();
    rt.SetAnchors({0, 0}, {0, 0});
    // The pivot lies midway across the thickness, so a thick line widens equally to both sides of
    // its position.
    rt.SetPivot(gridLine.vertical ? eng::Vec2{0.5f, 0.0f} : eng::Vec2{0.0f, 0.5f});
    rt.SetSizeDelta(gridLine.size);
    rt.SetAnchoredPosition(gridLine.anchoredPosition);
  }
}

}  // namespace Gridlo
