/*
 * Holds one pending reward action between the game and the advert service: ShowRewardedAd stores
 * it, the completed event runs it and the closed event drops it.
 */
#include "game/support/google_mobile_ads_mgr.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/widgets/toast.h"
#include "game/support/localization_mgr.h"

GoogleMobileAdsMgr::~GoogleMobileAdsMgr() { Unsubscribe(); }

void GoogleMobileAdsMgr::Unsubscribe() {
  if (!service_) return;
  service_->onCompleted().RemoveListener(completedListener_);
  service_->onClosed().RemoveListener(closedListener_);
}

void GoogleMobileAdsMgr::SetAdvertService(std::shared_ptr<eng::RewardedAdvertService> service) {
  // Must come before service_ is replaced: the listener ids belong to the old service, whose
  // listeners hold a bare `this`.
  Unsubscribe();
  service_ = std::move(service);
  onUserEarnedReward = nullptr;
  if (!service_) return;
  completedListener_ = service_->onCompleted().AddListener([this] { HandleUserEarnedReward(); });
  // An advert left early takes its reward action with it.
  closedListener_ = service_->onClosed().AddListener([this] { onUserEarnedReward = nullptr; });
}

void GoogleMobileAdsMgr::ShowRewardedAd(std::function<void()> callback) {
  // IsReady is also false without a service, so service_ can be used below.
  if (!IsReady()) {
    const auto message = LocalizationMgr::Instance()->GetLocalizedData(NOT_READY_TEXT_KEY);
    eng::Toast::Show(message.value_or(""), eng::ToastDuration::Long);
    return;
  }
  // Stored before Show, so an event raised during that call finds it; if Show refuses, it is
  // dropped lest a later advert pay it out.
  onUserEarnedReward = std::move(callback);
  lastCompleted_ = false;
  if (!service_->Show()) onUserEarnedReward = nullptr;
}

void GoogleMobileAdsMgr::HandleUserEarnedReward() {
  lastCompleted_ = true;
  ++completedCount_;
  if (!onUserEarnedReward) return;
  // Taken out before it runs: the action may ask for the next advert.
  auto reward = std::move(onUserEarnedReward);
  // A moved-from std::function has an unspecified state, hence the explicit null. Clearing it
  // after the call instead would wipe an action stored by a new request.
  onUserEarnedReward = nullptr;
  reward();
}

bool GoogleMobileAdsMgr::BackKey() { return service_ && service_->BackKey(); }
