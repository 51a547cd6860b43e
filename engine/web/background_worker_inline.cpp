// The browser build has no threads (a page served without cross-origin isolation cannot
// share memory with a worker), so a job runs as it is posted. Its answer still waits in the
// service's answer queue for the next pump, so callers see the same order as on the desktop.
#include "engine/services/background_worker.h"

#include <utility>

namespace eng {

BackgroundWorker::BackgroundWorker() = default;
BackgroundWorker::~BackgroundWorker() = default;

void BackgroundWorker::Post(std::function<void()> job) { job(); }

void BackgroundWorker::WaitUntilIdle() {}

void BackgroundWorker::Run() {}

}  // namespace eng
