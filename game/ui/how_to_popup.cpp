#include "game/ui/how_to_popup.h"

#include <string>

#include "game/app/popup_mgr.h"
#include "game/sound/sound_mgr.h"
#include "game/support/localization_mgr.h"

#include "engine/core/rect.h"

void HowToPopup::OnInitialized() {
  // A run that ended during the tutorial left auto-check and auto-fill off.
  HowToSettings::RestoreInterrupted();
  checkLines = HowToLines::Table();
  for (std::size_t i = 0; i < infoTexts.size(); ++i) {
    Utility::FontSetting(*infoTexts[i]);
    const auto text = LocalizationMgr::Instance()->GetLocalizedData("howto" + std::to_string(i + 1));
    infoTexts[i]->SetText(text.value_or(""));
  }
}

void HowToPopup::OnShowing(const MaybeValues& /*inData*/) {
  currentPage = 0;
  OpenPage();
  before = HowToSettings::Current();
  HowToSettings::Remember(before);
  HowToSettings::Apply({false, false, before.mapColor});
}

void HowToPopup::OpenPage() {
  for (std::size_t i = 0; i < pages.size(); ++i)
    pages[i]->SetActive(static_cast<int>(i) == currentPage);
}

void HowToPopup::NextButton() {
  if (!IsShowing()) return;
  SoundMgr::Instance()->PlayEfx(Efx::kBack);
  OpenNextPage();
}

void HowToPopup::OpenNextPage() {
  if (!IsShowing()) return;
  if (currentPage < static_cast<int>(pages.size()) - 1) {
    ++currentPage;
    OpenPage();
    return;
  }
  Finish();
}

void HowToPopup::Abandon() {
  if (IsShowing()) Finish();
}

void HowToPopup::Finish() {
  PopupMgr::Instance()->Hide(ID(), true, std::nullopt);
  HowToSettings::Apply(before);
  HowToSettings::Forget();
}

std::vector<Gridlo::CellIndex> HowToPopup::GetCurrentCheckLine() const {
  if (!IsShowing() || currentPage < 0 || currentPage >= static_cast<int>(checkLines.size())) return {};
  return checkLines[static_cast<std::size_t>(currentPage)];
}

bool HowToPopup::CanTouch(eng::Vec2 screenPos) const {
  for (const eng::RectTransform* mask : masks)
    if (mask->gameObject().activeInHierarchy() && mask->ScreenBounds().Contains(screenPos)) return false;
  return true;
}
