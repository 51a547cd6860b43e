/*
 * Names statuses for the log and ties a games service to the frame loop, which pumps it in each
 * input phase.
 */
#include "engine/services/games_service.h"

#include <utility>

#include "engine/core/engine.h"

namespace eng {

const char* StatusName(SavedGameStatus status) {
  switch (status) {
    case SavedGameStatus::Success:
      return "Success";
    case SavedGameStatus::TimeoutError:
      return "TimeoutError";
    case SavedGameStatus::InternalError:
      return "InternalError";
    case SavedGameStatus::AuthenticationError:
      return "AuthenticationError";
    case SavedGameStatus::BadInputError:
      return "BadInputError";
  }
  // Reached only by a value outside the enum; without a default case, compilers can warn about a
  // status that has no name.
  return "UnknownStatus";
}

int PumpEachFrame(Engine& engine, std::shared_ptr<GamesService> service, PumpTiming timing) {
  return engine.AddFrameHook(FramePhase::Input, [service = std::move(service), timing](float) {
    // Must come before the pump, so that answers of finished work are already queued.
    if (timing == PumpTiming::SettledFirst) service->WaitUntilIdle();
    service->Pump();
  });
}

}  // namespace eng
