// The page's script (engine/web/pre.js) downloads the packs and writes their files into the
// resource folder; the game only starts a download and asks how it stands.
#include <emscripten/emscripten.h>

#include "engine/platform/later_files.h"

namespace eng {
namespace {

EM_JS(void, StartPackDownload, (const char* pack, const char* root, int needed), {
  Module['gridloFetchLater'](UTF8ToString(pack), UTF8ToString(root), !!needed);
});

EM_JS(int, PackDownloadState, (const char* pack), {
  return Module['gridloLaterState'](UTF8ToString(pack));
});

class PageFetcher : public LaterFetcher {
 public:
  explicit PageFetcher(std::filesystem::path root) : root_(std::move(root).string()) {}

  void Start(const std::string& pack, LaterNeed need) override {
    StartPackDownload(pack.c_str(), root_.c_str(), need == LaterNeed::Now ? 1 : 0);
  }

  LaterState Poll(const std::string& pack) override {
    switch (PackDownloadState(pack.c_str())) {
      case 1: return LaterState::Here;
      case 2: return LaterState::Failed;
      default: return LaterState::Coming;
    }
  }

 private:
  std::string root_;
};

}  // namespace

std::unique_ptr<LaterFetcher> MakePlatformLaterFetcher(const std::filesystem::path& resourceRoot) {
  return std::make_unique<PageFetcher>(std::filesystem::absolute(resourceRoot));
}

}  // namespace eng
