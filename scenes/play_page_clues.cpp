// The clue strips of the play page: row clues left of the board, column clues above it,
// each in a masked strip on a dark backing so open (white, yellow) and satisfied (faded)
// numbers both read.
#include "engine/widgets/image_widget.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/raw_image.h"
#include "engine/widgets/rect_mask.h"
#include "engine/widgets/text.h"
#include "game/board/logic.h"
#include "game/board/logic_group.h"
#include "game/board/logic_group_controller.h"
#include "game/support/clue_font.h"
#include "scenes/play_page_parts.h"
#include "scenes/ui_build.h"

namespace scenes::play_page {
namespace {

eng::Prefab<Gridlo::Logic> NumberTemplate() {
  return eng::Prefab<Gridlo::Logic>([](eng::GameObject& parent) {
    eng::GameObject* object = parent.CreateChild("Logic");
    auto* logic = object->AddComponent<Gridlo::Logic>();
    logic->numberText = AddText(*object, "0", 14, Gridlo::Logic::ONE_DIGIT_COLOR, eng::TextAlignment::MiddleCenter);
    logic->numberText->SetWrap(false);
    if (eng::Font* bold = Gridlo::ClueFont()) logic->numberText->SetFont(bold);
    return logic;
  });
}

// A line's clue: its background (inset so neighbouring lines show a seam) and the holder
// whose layout lines the numbers up against the board.
eng::Prefab<Gridlo::LogicGroup> LineTemplate(bool isRow) {
  return eng::Prefab<Gridlo::LogicGroup>([isRow](eng::GameObject& parent) {
    eng::GameObject* object = parent.CreateChild(isRow ? "RowClue" : "ColumnClue");
    auto* group = object->AddComponent<Gridlo::LogicGroup>();
    group->basicColor = colors::kClueLine;
    group->highlightColor = colors::kClueHighlight;
    group->logicTemplate = NumberTemplate();
    group->numberSpacing = isRow ? 0.3f : 0.0f;  // digits of neighbouring numbers must not touch

    eng::GameObject* background = object->CreateChild("Background");
    const eng::Vec2 inset = isRow ? eng::Vec2{0, 0.6f} : eng::Vec2{0.9f, 0};
    background->transform().Place({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, inset * -2.0f);
    group->rawImage = background->AddComponent<eng::RawImage>();
    group->rawImage->SetColor(colors::kClueLine);
    group->rawImage->SetRaycastTarget(false);

    eng::GameObject* holder = FullChild(*object, "LogicHolder");
    // Grown numbers spread away from the board, from the edge that meets it.
    holder->transform().SetPivot(isRow ? eng::Vec2{1, 0.5f} : eng::Vec2{0.5f, 0});
    eng::HorizontalOrVerticalLayoutGroup* layout = nullptr;
    if (isRow) {
      auto* row = holder->AddComponent<eng::HorizontalLayoutGroup>();
      row->SetChildAlignment(eng::ChildAlignment::MiddleRight);
      row->SetPadding({0, 6, 0, 0});
      layout = row;
    } else {
      auto* column = holder->AddComponent<eng::VerticalLayoutGroup>();
      column->SetChildAlignment(eng::ChildAlignment::LowerCenter);
      column->SetPadding({0, 0, 0, 4});
      layout = column;
    }
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    group->logicHolder = &holder->transform();
    return group;
  });
}

// A masked area on a dark backing at one edge of the board, and the strip inside it.
eng::GameObject* ClueArea(eng::RectTransform& boardFrame, bool isRow) {
  eng::GameObject* area = boardFrame.gameObject().CreateChild(isRow ? "RowClueArea" : "ColumnClueArea");
  if (isRow) area->transform().Place({0, 0}, {0, 1}, {1, 0.5f}, {-2, 0}, {kRowClueWidth, 0});
  else area->transform().Place({0, 1}, {1, 1}, {0.5f, 0}, {0, 2}, {0, kColumnClueHeight});
  AddImage(*area, colors::kClueBacking)->SetRaycastTarget(false);
  area->AddComponent<eng::RectMask>();
  return FullChild(*area, isRow ? "RowClues" : "ColumnClues");
}

}  // namespace

Gridlo::LogicGroupController* BuildClueStrips(eng::GameObject& host, eng::RectTransform& boardFrame,
                                              eng::RectTransform& poolHolder) {
  auto* lines = host.AddComponent<Gridlo::LogicGroupController>();
  lines->vLogicGroupTemplate = LineTemplate(false);
  lines->hLogicGroupTemplate = LineTemplate(true);
  lines->verticalLayoutGroup = ClueArea(boardFrame, true)->AddComponent<eng::VerticalLayoutGroup>();
  lines->horizontalLayoutGroup = ClueArea(boardFrame, false)->AddComponent<eng::HorizontalLayoutGroup>();
  lines->poolHolder = &poolHolder;
  return lines;
}

}  // namespace scenes::play_page
