#include "scenes/board_area.h"

#include "engine/widgets/image_widget.h"
#include "engine/widgets/rect_mask.h"
#include "engine/widgets/text.h"
#include "game/board/graduation_controller.h"
#include "game/board/line_maker.h"
#include "game/input/picture_scroll_area.h"
#include "game/input/logic_hint_overlay.h"
#include "game/input/selected_cell_grid.h"
#include "game/input/touch_controller.h"
#include "game/input/touch_info_image.h"
#include "game/support/game_facts.h"
#include "scenes/colors.h"
#include "scenes/ui_build.h"

namespace scenes {
namespace {

namespace look {
constexpr eng::Color kBoard = eng::Color::FromBytes(GameFacts::kEmptyCellColour[0], GameFacts::kEmptyCellColour[1],
                                                   GameFacts::kEmptyCellColour[2]);
constexpr eng::Color kLine = eng::Color::FromBytes(52, 48, 66, 90);
constexpr eng::Color kEdgeLine = eng::Color::FromBytes(52, 48, 66, 205);
constexpr eng::Color kHighlight = eng::Color::FromBytes(255, 112, 67, 120);
constexpr eng::Color kCursor = eng::Color::FromBytes(255, 110, 64);
constexpr eng::Color kTag = eng::Color::FromBytes(34, 38, 58, 215);
constexpr eng::Color kTagInk = eng::Color::FromBytes(255, 255, 255);
// The rulers' tags stand on the dark clue strips: light, with the board's dark ink.
constexpr eng::Color kRulerTag = eng::Color::FromBytes(255, 214, 102);
constexpr eng::Color kRulerInk = eng::Color::FromBytes(34, 38, 58);
constexpr eng::Vec2 kRowTag{30, 20};
constexpr eng::Vec2 kColumnTag{30, 20};
constexpr int kTagFont = 16;
constexpr eng::Vec2 kLabel{76, 52};
constexpr int kLabelFont = 30;
}  // namespace look

eng::GameObject* StretchedChild(eng::GameObject& parent, const std::string& name) {
  eng::GameObject* child = parent.CreateChild(name);
  child->transform().Stretch();
  return child;
}

// A ruler's number: a small light tag with dark digits, readable on the dark clue strips.
// Anchored at the ruler's top-left corner; the ruler sets the pivot and the position along it.
eng::Prefab<eng::ImageWidget> RulerTag(eng::Vec2 size, eng::Vec2 offset) {
  return eng::Prefab<eng::ImageWidget>([size, offset](eng::GameObject& parent) {
    eng::GameObject* tag = parent.CreateChild("Graduation");
    tag->transform().Place({0, 1}, {0, 1}, {0.5f, 0.5f}, offset, size);
    eng::ImageWidget* plate = AddImage(*tag, look::kRulerTag);
    plate->SetRaycastTarget(false);
    AddText(*FullChild(*tag, "Text"), "", look::kTagFont, look::kRulerInk);
    return plate;
  });
}

Gridlo::GraduationController* MakeRuler(eng::GameObject& viewport, const std::string& name,
                                        eng::Prefab<eng::ImageWidget> tag) {
  eng::GameObject* object = StretchedChild(viewport, name);
  auto* ruler = object->AddComponent<Gridlo::GraduationController>();
  ruler->graduationTemplate = std::move(tag);
  object->SetActive(false);  // shown only while zoomed in
  return ruler;
}

Gridlo::TouchInfoImage* MakeLengthLabel(eng::GameObject& layer) {
  eng::GameObject* object = layer.CreateChild("TouchInfoImage");
  object->transform().Place({0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, look::kLabel);
  AddImage(*object, look::kTag)->SetRaycastTarget(false);
  auto* info = object->AddComponent<Gridlo::TouchInfoImage>();
  info->text = AddText(*FullChild(*object, "TouchInfoText"), "1", look::kLabelFont, look::kTagInk);
  object->SetActive(false);
  return info;
}

}  // namespace

BoardAreaParts BuildBoardArea(eng::GameObject& parent, eng::GameObject& labelLayer) {
  BoardAreaParts parts;
  const eng::Vec2 centre{0.5f, 0.5f};

  eng::GameObject* frame = parent.CreateChild("BoardArea");
  frame->transform().Place(centre, centre, centre, {0, 0}, {kBoardSide, kBoardSide});
  parts.frame = &frame->transform();

  // The board keeps its top-left corner wherever its size, so the clue strips left of it
  // and above it stay in place from stage to stage.
  eng::GameObject* mapArea = frame->CreateChild("MapArea");
  mapArea->transform().Place({0, 1}, {0, 1}, {0, 1}, {0, 0}, {kBoardSide, kBoardSide});
  parts.mapArea = &mapArea->transform();

  eng::GameObject* viewport = StretchedChild(*mapArea, "PictureScrollArea");
  viewport->AddComponent<eng::RectMask>();
  AddImage(*viewport, look::kBoard);  // the board's ground; also what the fingers hit
  parts.viewport = &viewport->transform();

  eng::GameObject* content = StretchedChild(*viewport, "Content");
  parts.content = &content->transform();

  parts.scrollArea = viewport->AddComponent<Gridlo::PictureScrollArea>();
  parts.scrollArea->scrollArea = parts.viewport;
  parts.scrollArea->content = parts.content;

  eng::GameObject* cells = StretchedChild(*content, "MapCollider");
  parts.mapCollider = &cells->transform();
  parts.boardPicture = StretchedChild(*cells, "BoardPicture");
  parts.cellHolder = StretchedChild(*cells, "CellHolder");

  eng::GameObject* lines = StretchedChild(*content, "LineMaker");
  parts.lineMaker = lines->AddComponent<Gridlo::LineMaker>();
  parts.lineMaker->lineColor = look::kLine;
  parts.lineMaker->edgeLineColor = look::kEdgeLine;

  eng::GameObject* highlight = content->CreateChild("HighlightImage");
  highlight->transform().Place({0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0});
  parts.highlight = AddImage(*highlight, look::kHighlight);
  parts.highlight->SetRaycastTarget(false);
  highlight->SetActive(false);

  eng::GameObject* cursor = content->CreateChild("SelectedCellGrid");
  parts.cursorFrame = cursor->AddComponent<Gridlo::SelectedCellGrid>();
  parts.cursorFrame->gridColor = look::kCursor;

  parts.logicHintOverlay = content->CreateChild("LogicHintOverlay")->AddComponent<Gridlo::LogicHintOverlay>();
  parts.logicHintOverlay->gameObject().SetActive(false);

  // Both rulers hug the viewport's edges inside its mask until the play page hangs them in
  // the clue strips' outer edges; either way they stay in sight however far the board is
  // panned along the other axis.
  parts.rowRuler = MakeRuler(*viewport, "RowRuler", RulerTag(look::kRowTag, {1, 0}));
  parts.columnRuler =
      MakeRuler(*viewport, "ColumnRuler", RulerTag(look::kColumnTag, {0, -1}));

  parts.touchInfo = MakeLengthLabel(labelLayer);
  parts.loupe = BuildLoupe(labelLayer);

  parts.touchController = viewport->AddComponent<Gridlo::TouchController>();
  parts.touchController->highlightImage = parts.highlight;
  parts.touchController->touchInfoImage = parts.touchInfo;
  parts.touchController->loupe = parts.loupe;
  return parts;
}

}  // namespace scenes
