// The phone's advertising service as the game sees it: whether a rewarded advert is
// ready, showing it, and two events raised on the main thread: completed once the player
// watched an advert to its end (always before closed), closed when it leaves the screen,
// watched or not. An advert that fails to show, or is left early, only closes.
#pragma once

#include "engine/widgets/event_list.h"

namespace eng {

class RewardedAdvertService {
 public:
  virtual ~RewardedAdvertService() = default;

  virtual bool IsReady() const = 0;
  // Starts an advert; false, with nothing shown, when none is ready.
  virtual bool Show() = 0;
  virtual bool IsShowing() const = 0;
  // The platform back key while an advert covers the game: the advert takes it (true)
  // and is left before its end; false when no advert shows.
  virtual bool BackKey() = 0;

  EventList<>& onCompleted() { return completed_; }
  EventList<>& onClosed() { return closed_; }

 protected:
  EventList<> completed_;
  EventList<> closed_;
};

}  // namespace eng
