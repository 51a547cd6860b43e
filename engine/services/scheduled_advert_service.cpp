/*
 * Runs a small state machine on the time passed to Advance: loading, ready, showing, then loading
 * again. Show only changes state; the end of an advert, whether watched, failed or skipped, goes
 * through Close, which resets the state and raises the events.
 */
#include "engine/services/scheduled_advert_service.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"

namespace eng {

Result<AdvertFill> ParseAdvertFill(std::string_view text) {
  if (text == "ready") return AdvertFill::Ready;
  if (text == "never") return AdvertFill::Never;
  if (text == "fail") return AdvertFill::Fail;
  return Error{"use ready, never or fail"};
}

ScheduledAdvertService::ScheduledAdvertService(AdvertPlan plan) : plan_(plan) {
  // Negative times become zero; a zero loadSeconds makes an advert ready at once, without an
  // Advance.
  plan_.seconds = std::max(plan_.seconds, 0.0f);
  plan_.loadSeconds = std::max(plan_.loadSeconds, 0.0f);
}

bool ScheduledAdvertService::IsReady() const {
  return plan_.fill != AdvertFill::Never && !showing_ && loading_ >= plan_.loadSeconds;
}

bool ScheduledAdvertService::Show() {
  if (!IsReady()) return false;
  showing_ = true;
  failing_ = plan_.fill == AdvertFill::Fail;
  shown_ = 0.0f;
  return true;
}

float ScheduledAdvertService::RemainingSeconds() const {
  return showing_ ? std::max(plan_.seconds - shown_, 0.0f) : 0.0f;
}

void ScheduledAdvertService::Advance(float seconds) {
  seconds = std::max(seconds, 0.0f);
  if (!showing_) {
    // Loading stops at loadSeconds, so an advert that is ready waits there until shown.
    loading_ = std::min(loading_ + seconds, plan_.loadSeconds);
    return;
  }
  // A failing advert counts as showing from Show until this next advance, then closes without
  // completed, even when seconds is 0.
  if (failing_) {
    Close(false);
    return;
  }
  shown_ += seconds;
  if (shown_ >= plan_.seconds) Close(true);
}

void ScheduledAdvertService::Skip() {
  if (showing_) Close(false);
}

bool ScheduledAdvertService::BackKey() {
  if (!showing_) return false;
  Skip();
  return true;
}

void ScheduledAdvertService::Close(bool watched) {
  showing_ = false;
  failing_ = false;
  // The state is reset before the events, so handlers see IsShowing() false when they are first
  // called.
  loading_ = 0.0f;  // the next advert starts loading now
  if (watched) completed_.Invoke();
  closed_.Invoke();
}

int AdvanceEachFrame(Engine& engine, std::shared_ptr<ScheduledAdvertService> service) {
  return engine.AddFrameHook(FramePhase::Input,
                             [service = std::move(service)](float dt) { service->Advance(dt); });
}

}  // namespace eng
