/*
 * Builds the pause popup: a titled window with buttons to resume, open the puzzle list or reset
 * the board. Each handler holds the popup pointer and passes the click to the matching popup
 * method.
 */
#include "game/ui/pause_popup.h"
#include "scenes/flow_build.h"
#include "scenes/flow_scenes.h"

namespace scenes {

Popup* BuildPausePopup(eng::GameObject& layer) {
  auto* popup = MakePopup<PausePopup>(layer, PopupId::Pause, {440, 430}, "pause_title");
  eng::GameObject& window = popup->uiContainer->gameObject();
  // Offsets are taken from the window's top edge. They step by 92 and the buttons are 76 high,
  // which leaves 16 units between them.
  AddFlowButton(window, "PauseResumeButton", "pause_resume", {0.5f, 1}, {0, -120}, {340, 76},
                [popup] { popup->OnReturnToPlay(); }, {palette::kAccent, palette::kAccentInk, 28, "play_arrow"});
  AddFlowButton(window, "PauseListButton", "pause_list", {0.5f, 1}, {0, -212}, {340, 76},
                [popup] { popup->OnPuzzleList(); }, {flow_palette::kSecondary, palette::kAccentInk, 28, "grid_view"});
  AddFlowButton(window, "PauseResetButton", "pause_reset", {0.5f, 1}, {0, -304}, {340, 76},
                [popup] { popup->OnResetPlay(); }, {flow_palette::kSoft, palette::kInk, 28, "replay"});
  return popup;
}

}  // namespace scenes
