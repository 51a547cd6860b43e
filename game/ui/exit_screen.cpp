/*
 * Runs the exit page, whose parts fade in one after another and whose buttons lead to the store,
 * out of the game or back to the main page. The fade sequence is built once, paused, in
 * OnInitialized and played from its start by each OnRewind, so OnInitialized has to run first.
 */
#include "game/ui/exit_screen.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/app_control.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tweens.h"
#include "game/sound/sound_mgr.h"
#include "game/support/localization_mgr.h"
#include "game/ui/group_fade.h"
#include "game/ui/page_flow.h"

namespace Ubo {

void ExitScreen::OnInitialized() {
  constexpr float kStep = 0.5f;
  // Five steps of 0.5 s make 2.5 s in all. Auto-kill is off because OnRewind plays this same
  // sequence again after it has ended.
  sequenceAnimation = eng::Tweens::NewSequence()
                          .Append(FadeGroup(*titleImage, 1.0f, kStep))
                          .Append(eng::Tweens::FadeTo(*reviewText, 1.0f, kStep))
                          .Append(FadeGroup(*reviewImage, 1.0f, kStep))
                          .Append(FadeGroup(*exitImage, 1.0f, kStep))
                          .Append(FadeGroup(*backImage, 1.0f, kStep))
                          .SetEase(eng::Ease::InOutQuart)
                          .SetAutoKill(false)
                          .SetTarget(Lifetime())
                          .Pause();
  // Where there is no store page (a browser), there is nothing to review.
  if (!eng::HasStorePage()) {
    // The hidden parts keep their two steps in the sequence, so without a store page there is
    // still a pause between the title and the exit image.
    reviewText->gameObject().SetActive(false);
    reviewImage->gameObject().SetActive(false);
  }
  Utility::FontSetting(*reviewText);
  reviewText->SetText(LocalizationMgr::Instance()->GetLocalizedData("review").value_or(""));
}

void ExitScreen::OnRewind(const MaybeValues& /*objects*/) {
  // Without the rewind a sequence that had already reached its end would have nothing left to
  // play, and the parts would simply stand there.
  sequenceAnimation.Rewind();
  sequenceAnimation.PlayForward();
  PlayEffect(Efx::kPictureGet);
}

void ExitScreen::ReviewButton() {
  PlayEffect(Efx::kBack);
  if (auto opened = eng::OpenAddress(std::string(STORE_ADDRESS) + PACKAGE_ID); !opened)
    eng::Log::Warning("The store page could not be opened: " + opened.error().message);
}

void ExitScreen::ExitButton() {
  PlayEffect(Efx::kBack);
  eng::Engine::Current().Quit(0);
}

void ExitScreen::BackButton() {
  PlayEffect(Efx::kBack);
  ShowPage(ScreenId::Main);
}

}  // namespace Ubo
