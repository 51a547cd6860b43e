// The play page. Layout (reference 540 x 960): a top bar with the pause button, the lives
// and the hint button; the board block (clue strips and board, scaled to fit the width);
// the undo and redo panel and the pad below it.
#include "scenes/play_page.h"

#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/gfx/encoded_texture.h"
#include "engine/gfx/image.h"
#include "engine/platform/resources.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_widget.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/text.h"
#include "game/board/graduation_controller.h"
#include "game/board/gridlo_checker.h"
#include "game/input/gridlo_controller.h"
#include "game/board/gridlo_renderer.h"
#include "game/board/hint_controller.h"
#include "game/board/life_controller.h"
#include "game/board/logic_group_controller.h"
#include "game/start/my_puzzle_importer.h"
#include "game/start/stage_launcher.h"
#include "game/board/undo_controller.h"
#include "game/board/line_maker.h"
#include "game/input/logic_hint_controller.h"
#include "game/input/logic_hint_overlay.h"
#include "game/input/picture_scroll_area.h"
#include "game/input/touch_controller.h"
#include "game/support/localized_text.h"
#include "game/ui/play_page_fit.h"
#include "scenes/board_area.h"
#include "scenes/colors.h"
#include "scenes/kit.h"
#include "scenes/pad_builder.h"
#include "scenes/play_page_parts.h"
#include "scenes/ui_build.h"

namespace scenes {
namespace {

using namespace play_page;

// The key lives inside the function, so it is constructed on first use and does not depend on the
// start-up order of other globals. SetStartStage writes it and BuildPlayPage reads it.
std::string& StartStage() {
  static std::string key;
  return key;
}

bool& UnknownStartStageEndsTheRun() {
  static bool ends = true;
  return ends;
}

// The board block is laid out in board units and scaled to leave a margin on the page.
constexpr float kBlockScale = 0.84f;
constexpr eng::Color kButtonPlate = eng::Color::FromBytes(70, 78, 110);
constexpr eng::Color kButtonInk = eng::Color::FromBytes(255, 255, 255);

// Returns null on failure after logging the reason, so the page is still built without the
// picture.
std::shared_ptr<eng::Texture> LoadTotalPicture() {
  auto bytes = eng::Resources::Shared().ReadBytes("TotalPicture.png");
  // A failed read is turned into a failed texture result, so the single check below covers both a
  // missing file and a picture that cannot be decoded. Point filtering keeps the pixels from
  // blending into their neighbours.
  auto texture = bytes.ok() ? eng::TextureFromEncoded("TotalPicture.png", std::move(bytes).value(), eng::FilterMode::Point)
                            : eng::Result<std::shared_ptr<eng::Texture>>(bytes.error());
  if (!texture) {
    eng::Log::Error("TotalPicture.png: " + texture.error().message + "; every board shows empty");
    return nullptr;
  }
  return std::move(texture).value();
}

// The button's label follows the device language.
eng::Text* AddLabel(eng::Button& button, const std::string& key, int size) {
  // The button must already have a text child, which AddLabelledButton is relied on to make; the
  // result is used without a null check.
  eng::Text* text = button.gameObject().GetComponentInChildren<eng::Text>();
  text->SetFontSize(size);
  text->gameObject().AddComponent<LocalizedText>()->key = key;
  return text;
}

void BuildLives(eng::GameObject& page, Gridlo::GridloController& board) {
  eng::GameObject* lives = PlacedChild(page, "Lives", {0, 1}, {100, -20}, {160, 56});
  auto* life = lives->AddComponent<Gridlo::LifeController>();
  eng::GameObject* row = FullChild(*lives, "LifeIcons");
  auto* layout = row->AddComponent<eng::HorizontalLayoutGroup>();
  layout->SetChildAlignment(eng::ChildAlignment::MiddleLeft);
  // Control and expansion are off in both directions, so the hearts keep their own 22-unit size
  // and line up from the left. With no spacing, seven take 154 of the 160 units.
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
  layout->SetChildForceExpandWidth(false);
  layout->SetChildForceExpandHeight(false);
  layout->SetSpacing(0);
  // The colour is captured by value because the prefab makes its icons later, after this function
  // has returned.
  auto heart = [](eng::Color color) {
    return eng::Prefab<eng::GameObject>([color](eng::GameObject& parent) {
      eng::GameObject* icon = PlacedChild(parent, "Life", {0, 0.5f}, {0, 0}, {22, 22});
      kit::AddSprite(*icon, "heart_full", color)->SetRaycastTarget(false);
      return icon;
    });
  };
  // The kit's heart is red already; every other one a shade lighter.
  life->lifeTemplate1 = heart(eng::Color::White());
  life->lifeTemplate2 = heart(eng::Color::FromBytes(255, 214, 220));
  life->lifeLayoutGroup = &row->transform();
  board.lifeController = life;
}

void BuildHint(eng::GameObject& page, Gridlo::GridloController& board) {
  eng::Button* button = AddLabelledButton(page, "HintButton", "Hint", {1, 1}, {-150, -20}, {124, 56},
                                          palette::kAccent, palette::kAccentInk, "lightbulb");
  AddLabel(*button, "hint", 22);
  auto* hint = button->gameObject().AddComponent<Gridlo::HintController>();
  hint->button = button;
  // Shifted 14 units right and 12 up from the button's top right corner, so the badge overhangs
  // the button.
  eng::GameObject* badge = PlacedChild(button->gameObject(), "HintCountBadge", {1, 1}, {14, 12}, {30, 30});
  kit::AddSprite(*badge, "dot_on", palette::kInk)->SetRaycastTarget(false);
  // The text starts at 3; the controller holds the label so that it can change the count.
  hint->text = AddText(*FullChild(*badge, "HintCount"), "3", 20, palette::kAccentInk);
  button->onClick().AddListener([hint] { hint->OnHintButtonClick(); });
  board.hintController = hint;
}

void BuildPause(eng::GameObject& page, Ubo::GameScreen& screen, Gridlo::GridloController& board) {
  eng::Button* pause =
      AddLabelledButton(page, "PauseButton", "", {0, 1}, {24, -16}, {64, 64}, kButtonPlate, kButtonInk, "pause");
  // The page's back-key answer is its pause popup; a failed board has the fail popup up.
  pause->onClick().AddListener([&screen, &board] {
    // The failed state is read at each click, not while building, so the button goes quiet once
    // the board has failed.
    if (!board.GetGridloChecker()->IsFailed()) screen.EscapeButton();
  });
}

void BuildUndoPanel(eng::GameObject& page, Gridlo::GridloController& board) {
  // Two buttons of 142 at opposite ends of the 296-unit panel leave 12 units between them. The
  // panel starts at height 236, just above the pad, whose top is at 223.
  eng::GameObject* panel = PlacedChild(page, "UndoPanel", {0, 0}, {24, 236}, {296, 60});
  auto* undo = panel->AddComponent<Gridlo::UndoController>();
  undo->undoButton =
      AddLabelledButton(*panel, "UndoButton", "Undo", {0, 0.5f}, {0, 0}, {142, 56}, kButtonPlate, kButtonInk, "undo");
  undo->redoButton =
      AddLabelledButton(*panel, "RedoButton", "Redo", {1, 0.5f}, {0, 0}, {142, 56}, kButtonPlate, kButtonInk, "redo");
  AddLabel(*undo->undoButton, "undo", 20);
  AddLabel(*undo->redoButton, "redo", 20);
  board.undoController = undo;
}

// The logic hint's button beside the hint button, and its sentence in a panel over the foot
// of the page, with the way back when marks have gone wrong. The panel takes no touch but
// its button's, so the pad and the undo panel under it still answer.
void BuildLogicHint(eng::GameObject& page, Gridlo::GridloController& board, Gridlo::LogicHintOverlay& overlay) {
  // An icon alone, between the hint button and the gear: on a tall phone the page is about
  // 443 units wide, and the pause button and the lives take the left of the bar.
  eng::Button* button = AddLabelledButton(page, "LogicHintButton", "", {1, 1}, {-95, -22}, {54, 52},
                                          kButtonPlate, kButtonInk, "psychology");
  auto* hint = button->gameObject().AddComponent<Gridlo::LogicHintController>();
  hint->button = button;
  hint->overlay = &overlay;
  hint->gridloChecker = board.gridloChecker;
  hint->hintController = board.hintController;
  hint->logicGroupController = board.logicGroupController;
  hint->undoController = board.undoController;
  button->onClick().AddListener([hint] { hint->OnButtonClick(); });

  eng::GameObject* panel = PlacedChild(page, "LogicHintPanel", {0.5f, 0}, {0, 14}, {516, 104});
  kit::AddSprite(*panel, "window", palette::kPanel)->SetRaycastTarget(false);
  hint->sentencePanel = panel;
  eng::GameObject* sentence = PlacedChild(*panel, "LogicHintText", {0, 0.5f}, {18, 0}, {356, 92});
  hint->sentenceText = AddText(*sentence, "", 20, palette::kInk, eng::TextAlignment::MiddleLeft);
  hint->sentenceText->SetWrap(true);
  hint->sentenceText->SetRaycastTarget(false);
  hint->backButton = AddLabelledButton(*panel, "LogicHintBackButton", "Go back", {1, 0.5f}, {-10, 0}, {124, 56},
                                       palette::kAccent, palette::kAccentInk, "undo");
  AddLabel(*hint->backButton, "logic_hint_back", 19);
  hint->backButton->onClick().AddListener([hint] { hint->OnBackButtonClick(); });
  panel->SetActive(false);
}

// The board's parts reach each other through these fields alone.
void WireBoardParts(Gridlo::GridloController& board) {
  Gridlo::GridloChecker& checker = *board.gridloChecker;
  checker.stageOutcome = &board;
  checker.gridloRenderer = board.gridloRenderer;
  checker.logicGroupController = board.logicGroupController;
  checker.lifeController = board.lifeController;
  checker.undoController = board.undoController;
  board.undoController->gridloChecker = &checker;
  board.hintController->gridloChecker = &checker;
  board.touchController->gridloController = &board;
}

}  // namespace

void SetStartStage(std::string key, bool unknownKeyEndsTheRun) {
  StartStage() = std::move(key);
  UnknownStartStageEndsTheRun() = unknownKeyEndsTheRun;
}

void BuildPlayPage(Ubo::GameScreen& screen, Gridlo::GridloMgr& catalogue) {
  eng::GameObject& page = screen.gameObject();
  if (eng::GameObject* title = page.FindChild("PageTitle")) title->SetActive(false);
  if (!catalogue.totalTexture) catalogue.totalTexture = LoadTotalPicture();
  auto* launcher = catalogue.gameObject().AddComponent<Gridlo::StageLauncher>();
  launcher->stageKey = StartStage();
  launcher->unknownKeyEndsTheRun = UnknownStartStageEndsTheRun();
  catalogue.gameObject().AddComponent<Gridlo::MyPuzzleImporter>();

  eng::GameObject* poolHolder = PlacedChild(page, "PoolHolder", {0, 0}, {0, 0}, {0, 0});

  eng::GameObject* block = page.CreateChild("Board");
  block->transform().Place({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -96},
                           {kRowClueWidth + kBoardSide, kColumnClueHeight + kBoardSide});
  block->transform().SetLocalScale({kBlockScale, kBlockScale, 1});
  auto* board = block->AddComponent<Gridlo::GridloController>();
  board->catalogue = &catalogue;
  catalogue.gridloController = board;

  eng::GameObject* slot = block->CreateChild("BoardSlot");
  slot->transform().Place({0, 1}, {0, 1}, {0, 1}, {kRowClueWidth, -kColumnClueHeight}, {kBoardSide, kBoardSide});
  eng::GameObject* labelLayer = page.CreateChild("LabelLayer");  // moved to the top below
  labelLayer->transform().Stretch();
  BoardAreaParts area = BuildBoardArea(*slot, *labelLayer);

  const CellLayer cells = BuildCellLayer(*block, *area.boardPicture, *area.cellHolder, area.viewport->gameObject());
  board->gridloRenderer = cells.renderer;
  board->gridloChecker = cells.checker;
  board->logicGroupController = BuildClueStrips(*block, *area.mapArea, poolHolder->transform());
  board->logicGroupController->horizontalGraduationController = area.rowRuler;
  board->logicGroupController->verticalGraduationController = area.columnRuler;
  // The rulers read beside the cells, at the outer edges of the clue strips (the numbers
  // stand against the board), never over a cell.
  for (auto [ruler, name] : {std::pair{area.rowRuler, "RowClueArea"}, std::pair{area.columnRuler, "ColumnClueArea"}}) {
    eng::GameObject* clues = block->FindChild(name);
    if (!clues) continue;
    ruler->gameObject().SetParent(clues);
    ruler->transform().Stretch();
    ruler->visibleArea = &clues->transform();
  }
  board->touchController = area.touchController;
  board->pictureScrollArea = area.scrollArea;
  board->mapArea = area.mapArea;
  board->mapCollider = area.mapCollider;
  board->lineMaker = area.lineMaker;
  area.lineMaker->lineColor = colors::kGridLine;
  area.lineMaker->edgeLineColor = colors::kGridEdgeLine;

  BuildPause(page, screen, *board);
  BuildLives(page, *board);
  BuildHint(page, *board);
  // The pad and the undo row move together on tall screens.
  eng::GameObject* controls = page.CreateChild("Controls");
  controls->transform().Stretch();
  BuildUndoPanel(*controls, *board);
  BuildPad(*controls, *board, *area.cursorFrame);
  WireBoardParts(*board);
  BuildLogicHint(page, *board, *area.logicHintOverlay);

  auto* fit = page.AddComponent<Ubo::PlayPageFitter>();
  fit->page = &page.transform();
  fit->block = &block->transform();
  fit->boardSlot = &slot->transform();
  eng::GameObject* columnClues = block->FindChild("ColumnClueArea");
  fit->columnClues = columnClues ? &columnClues->transform() : nullptr;
  fit->controls = &controls->transform();
  fit->blockScale = kBlockScale;
  labelLayer->SetAsLastSibling();
}

}  // namespace scenes
