// The desktop stand-in for an advertising network: adverts load in the background for a
// while, then one is ready; showing it runs for a fixed length of game time, during
// which a screen of the game's own covers everything and may let the player skip. After
// each advert the next one loads. `--ads never` never fills; `--ads fail` fills, but the
// advert fails as it starts, as a network's sometimes do.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/result.h"
#include "engine/services/rewarded_advert_service.h"

namespace eng {

class Engine;

enum class AdvertFill { Ready, Never, Fail };

struct AdvertPlan {
  AdvertFill fill = AdvertFill::Ready;
  float seconds = 5.0f;      // length of one advert
  float loadSeconds = 1.0f;  // from start-up, and after each advert, until the next is ready
};

// "ready", "never" or "fail".
Result<AdvertFill> ParseAdvertFill(std::string_view text);

class ScheduledAdvertService : public RewardedAdvertService {
 public:
  explicit ScheduledAdvertService(AdvertPlan plan);

  bool IsReady() const override;
  bool Show() override;
  bool IsShowing() const override { return showing_; }
  bool BackKey() override;

  // Moves the loading and the advert on by `seconds` of game time; events are raised here.
  void Advance(float seconds);
  // The player leaves the advert before its end: it closes without a reward.
  void Skip();

  const AdvertPlan& plan() const { return plan_; }
  float ShownSeconds() const { return shown_; }
  float RemainingSeconds() const;

 private:
  void Close(bool watched);

  AdvertPlan plan_;
  float loading_ = 0.0f;  // seconds into loading the next advert
  bool showing_ = false;
  bool failing_ = false;  // shown in fail mode: closes at the next advance
  float shown_ = 0.0f;
};

// Advances the service once a frame on game time; returns the hook's id.
int AdvanceEachFrame(Engine& engine, std::shared_ptr<ScheduledAdvertService> service);

}  // namespace eng
