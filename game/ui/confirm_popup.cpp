/*
 * Turns a kind into the words of a question or notice and hands one answer back through the popup
 * manager. `Ask` and `Tell` open it, `OnShowing` lays it out from the values they pass, and the
 * buttons and `Close` all end in `Answer`, which hides the popup with the answer as its result.
 */
#include "game/ui/confirm_popup.h"

#include "game/app/popup_mgr.h"
#include "game/app/popup_results.h"
#include "game/sound/sound_mgr.h"
#include "game/support/localization_mgr.h"

void ConfirmPopup::OnShowing(const MaybeValues& inData) {
  const std::string* given = inData && !inData->empty() ? std::any_cast<std::string>(&inData->front()) : nullptr;
  kind = given ? *given : std::string();
  const bool* notice = inData && inData->size() > 1 ? std::any_cast<bool>(&(*inData)[1]) : nullptr;
  const bool oneAnswer = notice && *notice;
  if (yesButton) {
    // The scene's place is remembered before the button is first moved: a notice shifts it to x 0,
    // and a later question has to put it back. A zero vector means not remembered yet.
    if (yesPlace == eng::Vec2{}) yesPlace = yesButton->anchoredPosition();
    yesButton->SetAnchoredPosition(oneAnswer ? eng::Vec2{0, yesPlace.y} : yesPlace);
  }
  if (noButton) noButton->SetActive(!oneAnswer);
  LocalizationMgr* texts = LocalizationMgr::Instance();
  if (messageText) {
    Utility::FontSetting(*messageText);
    messageText->SetText(texts->GetLocalizedData("confirm_" + kind).value_or(""));
  }
  for (auto [label, answer] : {std::pair{yesLabel, "_yes"}, std::pair{noLabel, "_no"}}) {
    if (!label || (oneAnswer && label == noLabel)) continue;
    label->key = "confirm_" + kind + answer;
    label->OnEnable();
  }
}

void ConfirmPopup::OnYes() { Answer(PopupResult::kYes); }
void ConfirmPopup::OnNo() { Answer(PopupResult::kNo); }

void ConfirmPopup::Answer(std::string_view answer) {
  if (!IsShowing() || IsClosing()) return;  // one answer per question, however fast the taps
  PlayEffect(Efx::kButton);
  PopupMgr::Instance()->Hide(ID(), false, Result(std::string(answer)));
}

void ConfirmPopup::Ask(const std::string& kind, std::function<void()> onYes) {
  PopupMgr::Instance()->Show(
      PopupId::Confirm, nullptr,
      [onYes = std::move(onYes)](bool cancelled, const MaybeValues& outData) {
        // A cancelled popup or any result but yes leaves `onYes` uncalled, and an empty `onYes` is
        // allowed.
        if (!cancelled && ResultString(outData) == PopupResult::kYes && onYes) onYes();
      },
      Values{std::any(kind)});
}

void ConfirmPopup::Tell(const std::string& kind) {
  PopupMgr::Instance()->Show(PopupId::Confirm, nullptr, nullptr, Values{std::any(kind), std::any(true)});
}
