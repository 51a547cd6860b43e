// The game's one contact with the advertising service: shows a rewarded advert when one
// is ready (a toast when none is) and runs the requester's reward action once the player
// has watched it to its end. Each advert rewards at most once: the action is dropped when
// it has run, and when its advert closes unwatched.
#pragma once

#include <functional>
#include <memory>

#include "engine/services/rewarded_advert_service.h"
#include "game/support/singleton.h"

class GoogleMobileAdsMgr : public Singleton<GoogleMobileAdsMgr> {
 public:
  // Localized text shown as a long toast when no advert is ready.
  static constexpr const char* NOT_READY_TEXT_KEY = "advert_not_ready";

  // Handed over at start-up; without one no advert is ever ready.
  void SetAdvertService(std::shared_ptr<eng::RewardedAdvertService> service);

  void ShowRewardedAd(std::function<void()> callback);
  // The service's completed event.
  void HandleUserEarnedReward();
  // The platform back key: true when an advert took it.
  bool BackKey();

  bool IsReady() const { return service_ && service_->IsReady(); }
  bool IsShowing() const { return service_ && service_->IsShowing(); }
  // Whether the latest advert was watched to its end.
  bool LastCompleted() const { return lastCompleted_; }

 private:
  friend class Singleton<GoogleMobileAdsMgr>;
  GoogleMobileAdsMgr() = default;
  ~GoogleMobileAdsMgr();
  void Unsubscribe();

  std::shared_ptr<eng::RewardedAdvertService> service_;
  std::function<void()> onUserEarnedReward;
  int completedListener_ = 0;
  int closedListener_ = 0;
  bool lastCompleted_ = false;
};
