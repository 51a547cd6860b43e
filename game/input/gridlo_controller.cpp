/*
 * Runs one stage on the play page, from set-up through input and saving to its end. Rewind loads
 * the active stage into the board's parts and restores saved marks or starts fresh. Pointer and
 * pad events then pass through one `state`, which decides whether the touch controller, the pad or
 * the scroll area acts, so that two kinds of input do not mark at once. Update saves when the
 * picture's upload count shows a change, and `isPlaying` gates this from the end of Rewind until
 * the stage is completed or left.
 */
#include "game/input/gridlo_controller.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/rect.h"
#include "engine/core/rect_transform.h"
#include "game/app/popup_mgr.h"
#include "game/app/screen_mgr.h"
#include "game/app/values.h"
#include "game/board/gridlo_checker.h"
#include "game/board/gridlo_renderer.h"
#include "game/board/hint_controller.h"
#include "game/board/hint_rules.h"
#include "game/board/life_controller.h"
#include "game/board/logic_group_controller.h"
#include "game/board/marking_rules.h"
#include "game/board/undo_controller.h"
#include "game/catalogue/gridlo_mgr.h"
#include "game/catalogue/storage_controller.h"
#include "game/board/line_maker.h"
#include "game/input/one_hand_mode_changer.h"
#include "game/input/pad_controller.h"
#include "game/input/picture_scroll_area.h"
#include "game/input/setting_change_controller.h"
#include "game/input/touch_controller.h"
#include "game/input/zoom_limit.h"
#include "game/sound/sound_mgr.h"
#include "game/support/game_facts.h"

namespace Gridlo {

GridloController::GridloController() : settingChangeController_(std::make_unique<SettingChangeController>(*this)) {}
// Defined here because deleting the unique_ptr's SettingChangeController needs its full type,
// which this file includes.
GridloController::~GridloController() = default;

void GridloController::Initialize() {
  assert(pictureScrollArea && logicGroupController && touchController && "the play page wires the board area");
  LinkHandles();
}

void GridloController::LinkHandles() {
  // The lambdas hold `this`, so the controller must outlive the scroll area's calls. The first
  // four are assigned and replace an earlier handler, while the += lines below add a listener at
  // every call; LinkHandles should therefore run once.
  pictureScrollArea->PointerDownHandler = [this](eng::Vec2 p) { PointerDownHandle(p); };
  pictureScrollArea->PointerUpHandler = [this](eng::Vec2 p) { PointerUpHandle(p); };
  pictureScrollArea->DragHandler = [this](const std::vector<eng::PointerEventData*>& p) { DragHandle(p); };
  pictureScrollArea->PointerCancelHandler = [this] { PointerCancelHandle(); };
  // The clue strips follow the board's zoom and pan.
  pictureScrollArea->OnZoomed += [this](float scale) { logicGroupController->HandleZoomed(scale); };
  pictureScrollArea->OnMoved += [this](eng::Vec2 position) { logicGroupController->HandleMoved(position); };
}

// --- stage start ---

StageBoard GridloController::ActiveStage() const {
  return {catalogue->Width(), catalogue->Height(), catalogue->CellSize(), catalogue->IsPlayingHowTo()};
}

void GridloController::SizeBoard() {
  const float c = stage_.cellSize;
  // A stage of 20 x 10 cells with cell size 30 gives a board of 600 x 300.
  const eng::Vec2 size{c * static_cast<float>(stage_.width), c * static_cast<float>(stage_.height)};
  mapArea->SetSize(size);
  if (mapCollider && mapCollider != mapArea) mapCollider->SetSize(size);
  if (viewport) viewport->SetSize(size);
}

// Sets up a stage in an order that matters: sizes first, then the picture and its solution, then
// the parts that ask the solution, then marks, lives and hints. `isPlaying` turns true near the
// end, so Update and LateUpdate leave a half-built board alone.
void GridloController::Rewind() {
  assert(catalogue && gridloRenderer && gridloChecker && lifeController && padController && mapArea && lineMaker &&
         undoController && hintController && "the play page wires the stage play controller to every part of the board");
  stage_ = ActiveStage();
  ResetState();
  SizeBoard();
  lineMaker->CreateLine(stage_.width, stage_.height, stage_.cellSize);
  ColorGrid solutionColors;
  catalogue->GetActiveStageColor(solutionColors);
  // Must come before StageHasCells and the checker's set-up, as both ask CheckColorPixel about the
  // solution given here.
  gridloRenderer->SetUp(catalogue->CreateTexture(catalogue->GetRectInt(), false), std::move(solutionColors));
  if (!StageHasCells()) return;
  padController->SetUp(stage_);
  touchController->SetUp(stage_);
  gridloChecker->SetUp(stage_, [this](int x, int y) { return gridloRenderer->CheckColorPixel(x, y); });
  logicGroupController->SetUp(gridloChecker->Board(), stage_);
  // The zoom of the stage before must not carry over, so the scale returns to 1 before the limit
  // is fitted.
  pictureScrollArea->SetZoom(1);
  FitZoomLimit();

  // The how-to stage starts fresh every time. RestoreSavedProgress returns false before it touches
  // lives, hints or marks, so StartFresh finds them as the set-up left them.
  if (stage_.howTo || !RestoreSavedProgress()) StartFresh();

  if (oneHandModeChanger) oneHandModeChanger->SetUp(StorageController::UseOneHandMode());
  // Runs after the restore because a saved record can switch the auto-check setting.
  settingChangeController_->ChangeAutoCheck();
  // Row 0 is the bottom, so this is the top-left cell: {0, 9} on a board 10 high.
  LastTouchIndex = {0, stage_.height - 1};
  isPlaying = true;
  // Takes the uploads made by the set-up as already saved; without it a stage nobody has touched
  // would look changed.
  saveSchedule_.Settle(BoardVersion());
}

// A stage with no coloured cell has empty clues and would count as solved untouched: its
// picture could not be read. Only the player's marks may complete a stage, so the run stops
// as on any unusable content.
bool GridloController::StageHasCells() {
  for (int y = 0; y < stage_.height; ++y)
    for (int x = 0; x < stage_.width; ++x)
      if (gridloRenderer->CheckColorPixel(x, y)) return true;
  eng::Log::Error("content error: stage " + catalogue->ActiveStageInfo()->uniqueKey + " has no coloured cell in " +
                  GridloMgr::kTotalPictureFile + " (the picture is missing or cannot be read)");
  isPlaying = false;
  eng::Engine::Current().Quit(GameFacts::kContentErrorExitCode);
  return false;
}

// False when there is no usable record; a damaged one is dropped with a warning.
bool GridloController::RestoreSavedProgress() {
  GridloMgr* mgr = catalogue;
  const SaveData* record = mgr->GetSaveData(mgr->ActiveStageInfo());
  if (!record || !record->strProgress || record->strProgress->empty()) return false;
  // Parsed here only to prove the text fits this board's width and height; the text itself goes to
  // SetProgress below.
  if (auto states = ParseProgress(*record->strProgress, mgr->Width(), mgr->Height()); !states) {
    eng::Log::Warning("Saved progress of stage " + mgr->ActiveStageInfo()->uniqueKey + " " + states.error().message +
                      "; the stage starts fresh");
    mgr->DeleteSaveData(mgr->ActiveStageInfo());
    return false;
  }
  // Copied first: switching the mode below may rewrite the record.
  const SaveData saved = *record;
  if (StorageController::UseAutoCheck() != saved.autoCheck) {
    // The saved mode becomes the player's stored setting, so it lasts beyond this stage.
    StorageController::SetUseAutoCheck(saved.autoCheck);
    settingChangeController_->AutoCheckRestored();
  }
  // A stage can never fail with no life, and a huge count is damage.
  const int lives = std::clamp(saved.lifeCount, 1, MaxLifeCount(stage_.MaxSide()));
  gridloChecker->SetLives(lives);
  gridloChecker->SetProgress(*saved.strProgress);
  lifeController->SetUp(lives);
  // Hints may be down to 0, unlike lives: a saved -2 becomes 0, and a count above START_HINT_COUNT
  // is cut to it.
  hintController->SetUp(std::clamp(saved.hintCount, 0, START_HINT_COUNT), HintFixCount(stage_.width));
  return true;
}

void GridloController::StartFresh() {
  // The longer side decides, so a 20 x 30 stage gets the lives of side 30.
  const int lives = LifeController::GetStartLifeCountPerMapSize(stage_.MaxSide());
  gridloChecker->SetLives(lives);
  lifeController->SetUp(lives);
  hintController->SetUp(START_HINT_COUNT, HintFixCount(stage_.width));
  if (stage_.howTo) PopupMgr::Instance()->Show(PopupId::HowTo, nullptr, nullptr, std::nullopt);
}

// --- the stage's end ---

void GridloController::OnComplete() {
  // Cleared first so that Update cannot save the solved board while the next screen comes in.
  isPlaying = false;
  catalogue->SetCompleteData(catalogue->ActiveStageInfo());
  Ubo::ScreenMgr::Instance()->ShowScreenById(Ubo::ScreenId::Complete, true, std::nullopt, true, 0.5f);
}

void GridloController::ReplayStage() {
  // A record left behind would be picked up by RestoreSavedProgress and put the old marks back.
  catalogue->DeleteSaveData(catalogue->ActiveStageInfo());
  Ubo::ScreenMgr::Instance()->RestartScreen(true, std::nullopt, true, 0.25f);
}

void GridloController::LeaveForStageList() {
  catalogue->DeleteSaveData(catalogue->ActiveStageInfo());
  // With the record deleted, Update must not write a new one while the page is still showing.
  isPlaying = false;
  Ubo::ScreenMgr::Instance()->ShowScreenById(Ubo::ScreenId::Main, true, Values{std::any(true)}, true, 0.5f);
}

// --- saving and leaving ---

void GridloController::Save() {
  // Settled even when one of the returns below skips the write, so the same board version does not
  // come due again.
  saveSchedule_.Settle(BoardVersion());
  if (GridloMgr::AppIsClosing()) return;
  // A solved stage's record is gone; nothing may bring it back.
  if (logicGroupController->IsCompleted()) return;
  SaveData record;
  record.completed = false;
  // A failed board gives no text here, and a record without text is not restored. Update and
  // OnApplicationPause therefore check IsFailed before they call Save.
  record.strProgress = gridloChecker->GetProgress();
  record.autoCheck = StorageController::UseAutoCheck();
  record.lifeCount = gridloChecker->Board().Lives();
  record.hintCount = hintController->RemainingHint();
  catalogue->SetSaveData(catalogue->ActiveStageInfo(), record);
}

bool GridloController::HasProgress() const {
  const std::optional<std::string> progress = gridloChecker->GetProgress();
  // A failed board answers nothing, but it holds the marks of a player's work all the same.
  if (!progress) return gridloChecker->IsFailed();
  // A '0' is an untouched cell: "0000" holds no progress, "0120" does.
  return progress->find_first_not_of('0') != std::string::npos;
}

void GridloController::ReplaceBoard(const std::string& progress) {
  gridloChecker->SetProgress(progress);  // judges every line as it goes
  undoController->SetUp();
}

// Every change of the board's cells, lives or hints repaints the board picture once, so the
// picture's upload count tells when there is something new to save.
std::uint64_t GridloController::BoardVersion() const {
  const auto& texture = gridloRenderer->GridloTexture();
  // Without a picture there is nothing to compare, and 0 stands for that.
  return texture ? texture->UploadCount() : 0;
}

void GridloController::Update() {
  if (!isPlaying || gridloChecker->IsFailed()) return;
  // Save settles the schedule on this version, so the next save waits for another repaint.
  if (saveSchedule_.Due(BoardVersion(), eng::Time::time())) Save();
}

void GridloController::LateUpdate() {
  // Checked each frame because the screen's DPI or the board's size on screen can change during
  // play; FitZoomLimit returns early when neither did.
  if (isPlaying && pictureScrollArea) FitZoomLimit();
}

namespace {
float CellSide(const eng::RectTransform* cells, int count) {
  // A missing transform or an empty board gives 0 instead of a division by zero. 600 pixels over
  // 20 cells give 30.
  if (!cells || count <= 0) return 0.0f;
  return cells->ScreenBounds().width / static_cast<float>(count);
}
}  // namespace

// The cells zoom inside the board's frame, which keeps the unzoomed size.
float GridloController::CellPixels() const { return CellSide(mapCollider ? mapCollider.get() : mapArea, stage_.width); }

void GridloController::FitZoomLimit() {
  const float cellPixels = CellSide(mapArea, stage_.width);
  const float dpi = eng::Engine::Current().ScreenDpi();
  // The tolerance of 0.01 pixel keeps tiny layout differences from refitting the limit on every
  // frame.
  if (dpi == limitDpi_ && std::abs(cellPixels - limitCellPixels_) < 0.01f) return;
  limitCellPixels_ = cellPixels;
  limitDpi_ = dpi;
  pictureScrollArea->maxZoom = BoardZoomLimit(dpi, cellPixels);
  // A board zoomed past its new limit comes back to it.
  if (pictureScrollArea->CurrentScale() > pictureScrollArea->maxZoom) pictureScrollArea->SetZoom(pictureScrollArea->maxZoom);
}

void GridloController::OnLeavePlayPage() {
  // Runs while the parts are still set up, so an open pad or stroke is closed by its own
  // controller and no marks are committed.
  ResetState();
  isPlaying = false;
}

void GridloController::OnApplicationPause(bool paused) {
  // Coming back from a pause needs no work, and a page that is not active has nothing to save.
  if (!paused || !isActiveAndEnabled()) return;
  // The open stroke is dropped before saving, so a half-drawn run does not get into the record.
  ResetState();
  // A finger lifted during the pause may never report its release, and a stale one would upset the
  // pointer count that PointerUpHandle relies on.
  pictureScrollArea->ClearPointers();
  if (isPlaying && !gridloChecker->IsFailed()) Save();
}

// --- input state ---

void GridloController::ResetState() {
  if (state == State::Pad) padController->OffControl();
  // `false` drops the stroke; PointerUpHandle passes true to apply it.
  if (state == State::Touch) touchController->OffControl({0, 0}, false);
  state = State::None;
}

void GridloController::PointerDownHandle(eng::Vec2 position) {
  const bool useZoom = StorageController::UseZoom();
  // PointerDownStep only decides, from the state, the how-to flag and the zoom setting. This
  // method carries out the action and then takes over the next state.
  const InputStep step = PointerDownStep(state, stage_.howTo, useZoom);
  switch (step.action) {
    case InputAction::StartStroke: touchController->OnControl(position); break;
    case InputAction::CancelStroke: touchController->OffControl(position, false); break;
    case InputAction::EndPadAndStartStroke:
      // The pad is closed before the stroke opens, so the two do not control the board together.
      padController->OffControl();
      touchController->OnControl(position);
      break;
    // The remaining actions need no call here; the state change below is their whole effect.
    default: break;
  }
  state = step.next;
}

void GridloController::PointerUpHandle(eng::Vec2 position) {
  const InputStep step = PointerUpStep(state, pictureScrollArea->GetPointerCount());
  // The state moves on before the stroke is applied. If applying it completes the stage and leads
  // to ResetState, the stroke is already over and is not cancelled on top.
  state = step.next;
  if (step.action == InputAction::CommitStroke) touchController->OffControl(position, true);
}

void GridloController::DragHandle(const std::vector<eng::PointerEventData*>& pointers) {
  if (pointers.empty()) return;
  if (state == State::Zoom && pointers.size() >= 2) {
    // Called for each finger's event; the step is measured from where the last one left the
    // fingers, so the pinch and its pan count once however many fingers moved.
    pictureScrollArea->UpdateZoom(*pointers[0], *pointers[1]);
    pictureScrollArea->UpdateMove(pictureScrollArea->FirstFingerMoveOfLastStep());
  } else if (state == State::Touch) {
    // A stroke follows the first finger by its position, whereas panning below uses the movement
    // since the last event.
    touchController->OnDraged(pointers[0]->position);
  } else if (state == State::Move && pointers.size() == 1) {
    pictureScrollArea->UpdateMove(pointers[0]->delta);
  }
}

// A cancelled touch ends like leaving the page: whatever was open closes and nothing is applied.
void GridloController::PointerCancelHandle() { ResetState(); }

// --- pad ---

void GridloController::PadButtonDown(PadEvent* padEvent) {
  if (state == State::Pad) {
    padController->PadButtonDown(padEvent);
    // MoveCell is called when the pad is already on. The press that opens it calls OnControl
    // instead, and presses during a stroke, pinch or pan are ignored.
    padController->MoveCell();
  } else if (state == State::None) {
    state = State::Pad;
    padController->PadButtonDown(padEvent);
    padController->OnControl();
  }
}

void GridloController::PadButtonUp(PadEvent* padEvent) {
  // A release is passed on only while the pad is in control; after a touch has closed it,
  // OffControl has already run.
  if (state == State::Pad) padController->PadButtonUp(padEvent);
}

void GridloController::OnOXButtonDown() {
  // The sound comes before the state check, so the button is heard even when the pad is off and
  // nothing is marked.
  PlayEffect(Efx::kCellStep);
  if (state != State::Pad) return;
  padController->IsBeforeWrong = false;
  // In one-hand mode this button leaves the cell alone, and OnCenterButtonDown does the marking.
  if (!StorageController::UseOneHandMode()) padController->CheckCell();
}

void GridloController::OnCenterButtonDown() {
  // Outside one-hand mode the centre button does nothing, not even a sound, since the O and X
  // buttons mark directly there.
  if (state != State::Pad || !StorageController::UseOneHandMode()) return;
  padController->IsBeforeWrong = false;
  padController->CheckCell();
  PlayEffect(Efx::kCellStep);
}

}  // namespace Gridlo
