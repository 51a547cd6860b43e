/*
 * Steps the session until Step gives false, then returns what Finish gives.
 */
#include "engine/app/run_loop.h"

namespace eng {

int RunLoop(std::unique_ptr<AppSession> session) {
  while (session->Step()) session->WaitForNextFrame();
  return session->Finish();
}

bool LaunchOptionFaultsEndTheRun() { return true; }

}  // namespace eng
