// Files of the resource folder that may arrive after the start. The browser's page brings
// the opening pages' files with the game and the rest (later chapters' pictures, the music)
// when they are first asked for, in packs that "Later.json" in the resource folder lists:
//   {"packs": {"later-pictures-3.data": [["SmallBGImages/3.png", 0, 35518], ...], ...},
//    "ahead": ["later-sound-3puzzle_success.data"]}
// (each file's path, offset in the pack and size; the packs to fetch once the first page has
// settled, for they are wanted soon and at once). A fetched pack's files are written into
// the resource folder, where the usual readers find them. Without that list (the desktop
// and headless builds) every file is there from the start.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/result.h"
#include "engine/platform/resources.h"

namespace eng {

enum class LaterState {
  Here,    // in the resource folder
  Coming,  // asked for, on its way
  Failed,  // its download failed; asking again tries once more
};

// Whether the player is waiting for the file now (the page then says that it is loading,
// and that it failed with a Retry), or it is only fetched ahead.
enum class LaterNeed { Ahead, Now };

// Brings packs into the resource folder: the page's script in the browser, a fake in tests.
class LaterFetcher {
 public:
  virtual ~LaterFetcher() = default;
  // Starts (or, after a failure, restarts) the download of a pack.
  virtual void Start(const std::string& pack, LaterNeed need) = 0;
  // How the download stands; Here once its files are written.
  virtual LaterState Poll(const std::string& pack) = 0;
};

// The browser's fetcher, or none where every file ships in the resource folder.
std::unique_ptr<LaterFetcher> MakePlatformLaterFetcher(const std::filesystem::path& resourceRoot);

class LaterFiles {
 public:
  static constexpr const char* kListFile = "Later.json";

  // The engine-wide list; the run's start reads it from the resource folder.
  static LaterFiles& Shared();

  // Reads the list from the resource folder; no list means nothing comes later. A damaged
  // list is an error and leaves nothing later.
  Status Load(const Resources& resources, std::unique_ptr<LaterFetcher> fetcher);
  void Clear();

  // Whether the file (its path with or without the extension) is one that comes later.
  bool IsLater(std::string_view path) const;
  // The later files directly in a folder, as paths relative to the resource folder.
  std::vector<std::string> ListedIn(std::string_view folder) const;

  // Here, or asks for the file's pack (again after a failure) and says how it stands.
  LaterState Ask(std::string_view path, LaterNeed need = LaterNeed::Now);
  // How the file stands, without asking for it.
  LaterState State(std::string_view path);

  // Starts the downloads of the packs the list fetches ahead (once; a failed one is fetched
  // again when a file of it is asked for).
  void FetchAhead();

  // Calls `arrived` once, on the main loop, when the file is here (at once when it already
  // is); nothing once `owner` has expired.
  void WhenHere(std::string_view path, LifetimeToken owner, std::function<void()> arrived);
  // Once a frame: sees which packs on their way arrived or failed, and calls the waiters of
  // those that arrived.
  void Update();
  // For the state dump: the waiters, and the packs asked for that stand so (as last seen).
  std::size_t WaiterCount() const { return waiters_.size(); }
  std::vector<std::string> PacksAsked(LaterState state) const;
  bool Empty() const { return packs_.empty(); }

 private:
  struct Pack {
    LaterState state = LaterState::Here;
    bool asked = false;
  };
  struct Waiter {
    std::string pack;
    LifetimeToken owner;
    std::function<void()> arrived;
  };
  const std::string* PackOf(std::string_view path) const;
  LaterState Refresh(const std::string& pack);

  std::map<std::string, std::string, std::less<>> packOfFile_;  // both with and without extension
  std::vector<std::string> listed_;                              // as listed, with extension
  std::map<std::string, Pack, std::less<>> packs_;
  std::vector<Waiter> waiters_;
  std::vector<std::string> ahead_;
  std::unique_ptr<LaterFetcher> fetcher_;
};

}  // namespace eng
