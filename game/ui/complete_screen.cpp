#include "game/ui/complete_screen.h"

#include <algorithm>

#include "game/catalogue/gridlo_mgr.h"
#include "game/sound/sound_mgr.h"
#include "game/support/localization_mgr.h"
#include "game/ui/page_flow.h"

#include "engine/widgets/raw_image.h"

namespace Ubo {

eng::Vec2 CompleteScreen::ImageSize(int width, int height) {
  const float longer = static_cast<float>(std::max({width, height, 1}));
  return {BASIC_IMAGE_SIZE * static_cast<float>(width) / longer,
          BASIC_IMAGE_SIZE * static_cast<float>(height) / longer};
}

void CompleteScreen::OnInitialized() { Utility::FontSetting(*nameText); }

void CompleteScreen::OnRewind(const MaybeValues& /*objects*/) {
  SoundMgr::Instance()->PlayEfx(Efx::kStageClear);
  Gridlo::GridloMgr* catalogue = Gridlo::GridloMgr::Instance();
  const JsonClass::StageInfo* stage = catalogue->ActiveStageInfo();
  if (!stage) return;
  completeImage->transform().SetSize(ImageSize(stage->width, stage->height));
  completeImage->SetTexture(catalogue->GetStageTexture(*stage));
  nameText->SetText(stage->name[static_cast<std::size_t>(Utility::GetLanguage())]);
}

void CompleteScreen::GoToListButton() {
  SoundMgr::Instance()->PlayEfx(Efx::kForward);
  ShowPage(ScreenId::Main, Values{std::any(true)});
}

}  // namespace Ubo
