/*
 * Builds the popup offered after a failed stage, with three ways on: a reward, a replay or the
 * puzzle list. Each button only forwards its click to the popup component.
 */
#include "game/ui/fail_popup.h"
#include "scenes/flow_build.h"
#include "scenes/flow_scenes.h"

namespace scenes {

Popup* BuildFailPopup(eng::GameObject& layer) {
  auto* popup = MakePopup<FailPopup>(layer, PopupId::Fail, {440, 430}, "fail_title");
  eng::GameObject& window = popup->uiContainer->gameObject();
  // The three buttons sit 92 units apart and are 76 high, which leaves gaps of 16.
  AddFlowButton(window, "FailRewardButton", "fail_reward", {0.5f, 1}, {0, -120}, {380, 76},
                [popup] { popup->OnReward(); }, {palette::kAccent, palette::kAccentInk, 24, "smart_display"});
  AddFlowButton(window, "FailReplayButton", "fail_replay", {0.5f, 1}, {0, -212}, {380, 76},
                [popup] { popup->OnRePlay(); }, {flow_palette::kSecondary, palette::kAccentInk, 28, "replay"});
  AddFlowButton(window, "FailListButton", "fail_list", {0.5f, 1}, {0, -304}, {380, 76},
                [popup] { popup->OnPuzzleList(); }, {flow_palette::kSoft, palette::kInk, 28, "grid_view"});
  return popup;
}

}  // namespace scenes
