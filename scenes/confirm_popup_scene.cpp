/*
 * Builds the yes/no question popup. It uses BuildPopupRoot and BuildPopupWindow directly instead
 * of MakePopup, so the window has a message but no localized title. The popup receives its text,
 * labels and answer buttons as pointers, and the taps go to OnNo and OnYes.
 */
#include "game/ui/confirm_popup.h"
#include "scenes/flow_build.h"
#include "scenes/flow_scenes.h"

namespace scenes {
namespace {

// Answers 200 wide, centred at -110 and 110, leave a gap of 20 between them and 20 at either side
// of the 460 window.
constexpr eng::Vec2 kWindowSize{460, 400};
constexpr eng::Vec2 kAnswerSize{200, 76};

LocalizedText* AnswerLabel(eng::Button& button) {
  return button.gameObject().GetComponentInChildren<LocalizedText>(true);
}

}  // namespace

Popup* BuildConfirmPopup(eng::GameObject& layer) {
  auto* popup = BuildPopupRoot<ConfirmPopup>(layer, PopupId::Confirm);
  eng::GameObject& window = BuildPopupWindow(*popup, kWindowSize);
  popup->messageText = AddText(*PlacedChild(window, "ConfirmMessage", {0.5f, 1}, {0, -40}, {kWindowSize.x - 56, 250}),
                               "", 25, palette::kInk);
  // Plain AddText does not turn wrapping on as AddLocalizedText does, and a question may need
  // several lines.
  popup->messageText->SetWrap(true);
  // Keeping what the player has is the coloured, easy answer; the other is plain.
  eng::Button* no = AddFlowButton(window, "ConfirmNoButton", "confirm_restart_no", {0.5f, 0}, {-110, 44}, kAnswerSize,
                                  [popup] { popup->OnNo(); }, {palette::kAccent, palette::kAccentInk, 26, ""});
  eng::Button* yes = AddFlowButton(window, "ConfirmYesButton", "confirm_restart_yes", {0.5f, 0}, {110, 44}, kAnswerSize,
                                   [popup] { popup->OnYes(); }, {flow_palette::kSoft, palette::kInk, 26, ""});
  popup->noLabel = AnswerLabel(*no);
  popup->yesLabel = AnswerLabel(*yes);
  popup->noButton = &no->gameObject();
  popup->yesButton = &yes->transform();
  return popup;
}

}  // namespace scenes
