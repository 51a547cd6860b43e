// The play page's coordinator: builds the board for the active stage at every rewind,
// restores saved progress or starts fresh, routes the board area's fingers and the pad's
// buttons through the input state, and saves the board shortly after each change, on pause
// and when leaving.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/vec.h"
#include "engine/widgets/pointer_event_data.h"
#include "game/app/page_interfaces.h"
#include "game/board/board_save_schedule.h"
#include "game/board/cell_index.h"
#include "game/input/input_state_machine.h"
#include "game/board/stage_board.h"
#include "game/board/stage_outcome.h"
#include "game/support/optional_part.h"

namespace eng {
class RectTransform;
}

class SettingChangeController;

namespace Gridlo {

class GridloChecker;
class GridloMgr;
class GridloRenderer;
class HintController;
class LifeController;
class LineMaker;
class LogicGroupController;
class OneHandModeChanger;
class PadController;
class PadEvent;
class PictureScrollArea;
class TouchController;
class UndoController;

class GridloController : public eng::Component,
                         public Ubo::IInitializeble,
                         public Ubo::IRewindable,
                         public IStageOutcome {
 public:
  using State = InputState;

  GridloController();
  ~GridloController() override;

  // Set in the scene.
  GridloMgr* catalogue = nullptr;  // the active stage, its pictures and its saved record
  LogicGroupController* logicGroupController = nullptr;
  GridloRenderer* gridloRenderer = nullptr;
  GridloChecker* gridloChecker = nullptr;
  LifeController* lifeController = nullptr;
  TouchController* touchController = nullptr;
  PadController* padController = nullptr;
  eng::RectTransform* mapArea = nullptr;   // the board's cells; sized at each stage start
  OptionalPart<eng::RectTransform> mapCollider;  // the board area that takes fingers; the cells when unset
  OptionalPart<eng::RectTransform> viewport;     // sized with the board so the clues meet its edges
  LineMaker* lineMaker = nullptr;
  PictureScrollArea* pictureScrollArea = nullptr;
  UndoController* undoController = nullptr;
  HintController* hintController = nullptr;
  OptionalPart<OneHandModeChanger> oneHandModeChanger;  // a page without the one-hand layout has none

  // The cursor cell shared by drag and pad input.
  CellIndex LastTouchIndex;
  bool isPlaying = false;

  PictureScrollArea* GetPictureScrollArea() const { return pictureScrollArea; }
  LogicGroupController* GetLogicGroupController() const { return logicGroupController; }
  GridloRenderer* GetGridloRenderer() const { return gridloRenderer; }
  GridloChecker* GetGridloChecker() const { return gridloChecker; }
  LifeController* GetLifeController() const { return lifeController; }
  TouchController* GetTouchController() const { return touchController; }
  State GetState() const { return state; }
  UndoController* GetUndoController() const { return undoController; }
  HintController* GetHintController() const { return hintController; }
  eng::RectTransform* GetMapCollider() const { return mapCollider.get(); }
  OneHandModeChanger* GetOneHandModeChanger() const { return oneHandModeChanger.get(); }
  SettingChangeController* GetSettingChangeController() const { return settingChangeController_.get(); }

  void Initialize() override;
  void Rewind() override;
  void Save();
  const StageBoard& Stage() const { return stage_; }

  // How the stage ends or starts again (IStageOutcome).
  void OnComplete() override;
  void ReplayStage() override;
  void LeaveForStageList() override;
  // The play page is being left for another page: nothing more applies to this board.
  void OnLeavePlayPage();
  // Whether any cell is marked: what a restart would throw away.
  bool HasProgress() const;
  // Puts the board into the given progress text (a tutorial step's start): every line
  // judged again, and no undo step reaching back past it.
  void ReplaceBoard(const std::string& progress);

  // The pad's buttons (wired by the pad).
  void OnOXButtonDown();
  void OnCenterButtonDown();
  void PadButtonDown(PadEvent* padEvent);
  void PadButtonUp(PadEvent* padEvent);

  // The board area's fingers (wired in Initialize; public for tests and tools).
  void PointerDownHandle(eng::Vec2 position);
  void PointerUpHandle(eng::Vec2 position);
  void DragHandle(const std::vector<eng::PointerEventData*>& pointers);
  // A finger taken away without a release: whatever it was doing is dropped.
  void PointerCancelHandle();

  void Update() override;
  // Keeps the zoom limit fitted to the cells' size on screen and the screen's density: a
  // new stage, a resized or turned window, another display.
  void LateUpdate() override;
  // A cell's side in window pixels at the current zoom; 0 before a stage is set up.
  float CellPixels() const;
  void OnApplicationPause(bool paused) override;
  // The play page was left (hidden): settings changed later must not reach this board.
  void OnDisable() override { OnLeavePlayPage(); }

 private:
  void LinkHandles();
  void ResetState();
  StageBoard ActiveStage() const;
  void SizeBoard();
  bool StageHasCells();
  bool RestoreSavedProgress();
  void StartFresh();
  std::uint64_t BoardVersion() const;
  void FitZoomLimit();

  // What the zoom limit was last fitted to: a cell's unzoomed pixels and the density; a
  // change smaller than a hundredth of a pixel is rounding.
  float limitCellPixels_ = 0;
  float limitDpi_ = 0;

  State state = State::None;
  StageBoard stage_;
  std::unique_ptr<SettingChangeController> settingChangeController_;
  BoardSaveSchedule saveSchedule_;
};

}  // namespace Gridlo
