#include "game/ui/confirm_popup.h"

#include "game/app/popup_mgr.h"
#include "game/sound/sound_mgr.h"
#include "game/support/localization_mgr.h"

void ConfirmPopup::OnShowing(const MaybeValues& inData) {
  const std::string* given = inData && !inData->empty() ? std::any_cast<std::string>(&inData->front()) : nullptr;
  kind = given ? *given : std::string();
  LocalizationMgr* texts = LocalizationMgr::Instance();
  if (messageText) {
    Utility::FontSetting(*messageText);
    messageText->SetText(texts->GetLocalizedData("confirm_" + kind).value_or(""));
  }
  for (auto [label, answer] : {std::pair{yesLabel, "_yes"}, std::pair{noLabel, "_no"}}) {
    if (!label) continue;
    label->key = "confirm_" + kind + answer;
    label->OnEnable();
  }
}

void ConfirmPopup::OnYes() { Answer(YES); }
void ConfirmPopup::OnNo() { Answer(NO); }

void ConfirmPopup::Answer(const char* answer) {
  if (!IsShowing() || IsClosing()) return;  // one answer per question, however fast the taps
  SoundMgr::Instance()->PlayEfx("basic_button");
  PopupMgr::Instance()->Hide(ID(), false, Result(answer));
}

void ConfirmPopup::Ask(const std::string& kind, std::function<void()> onYes) {
  PopupMgr::Instance()->Show(
      PopupId::Confirm, nullptr,
      [onYes = std::move(onYes)](bool cancelled, const MaybeValues& outData) {
        if (!cancelled && ResultString(outData) == YES && onYes) onYes();
      },
      Values{std::any(kind)});
}
