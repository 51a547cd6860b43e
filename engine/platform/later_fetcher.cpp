// Outside the browser the resource folder holds every file from the start.
#include "engine/platform/later_files.h"

namespace eng {

std::unique_ptr<LaterFetcher> MakePlatformLaterFetcher(const std::filesystem::path&) { return nullptr; }

}  // namespace eng
