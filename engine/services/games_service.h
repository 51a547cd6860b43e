// The phone platform's games service as the game sees it: the player's sign-in and saved
// games opened by name, whose raw bytes are read and committed.
//
// Every answer comes later, on the main thread, through the callback given to the
// request: never inside the request itself, but from `Pump()`, which the frame loop calls
// once a frame (`PumpEachFrame` installs that as an engine frame hook). Each request is
// answered exactly once, and requests are answered in the order they were made.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class Engine;

enum class SavedGameStatus {
  Success,
  TimeoutError,
  InternalError,
  AuthenticationError,
  BadInputError
};

// "Success", "TimeoutError", ...: the names the game writes to its log.
const char* StatusName(SavedGameStatus status);

// What an open hands back; reads and commits take it to name the saved game.
struct SavedGameMetadata {
  std::string name;
  std::string description;  // the game never sets one
  bool isOpen = false;      // true only for metadata from a successful open
};

using SavedGameBytes = std::vector<std::uint8_t>;

class GamesService {
 public:
  using SignInAnswer = std::function<void(bool signedIn)>;
  using OpenAnswer = std::function<void(SavedGameStatus, const SavedGameMetadata&)>;
  // None means that no copy of the saved game exists yet.
  using ReadAnswer = std::function<void(SavedGameStatus, const std::optional<SavedGameBytes>&)>;
  using CommitAnswer = std::function<void(SavedGameStatus, const SavedGameMetadata&)>;

  virtual ~GamesService() = default;

  virtual void Authenticate(SignInAnswer answer) = 0;
  // Asked anew each time; false until a sign-in answer said yes, and after `SignOut`.
  virtual bool IsAuthenticated() const = 0;
  virtual void SignOut() = 0;

  // Opens the saved game `name`, resolving conflicting copies by itself.
  virtual void OpenSavedGame(const std::string& name, OpenAnswer answer) = 0;
  virtual void ReadSavedGame(const SavedGameMetadata& game, ReadAnswer answer) = 0;
  // Replaces the saved game's bytes; the description and other metadata stay as they are.
  virtual void CommitSavedGame(const SavedGameMetadata& game, SavedGameBytes data,
                               CommitAnswer answer) = 0;

  // Delivers the answers that are ready, on the calling (main) thread. Answers that become
  // ready meanwhile, such as those of requests made by the callbacks, wait for the next
  // call. Returns how many were delivered.
  virtual std::size_t Pump() = 0;
  // Blocks until the work of every request made so far is done (its answer waits for
  // `Pump()`). Services without background work return at once.
  virtual void WaitUntilIdle() {}
};

enum class PumpTiming {
  AsReady,        // answers come whenever the worker has them: a player's run
  SettledFirst,   // each frame waits for the work asked for so far: a scripted run of
                  // fixed steps then does the same on any machine, however fast it runs
};

// Calls `service->Pump()` at the start of every frame of `engine` (the input phase), so
// answers reach the game like other platform events. The hook keeps the service alive.
// Returns the hook's id for `Engine::RemoveFrameHook`.
int PumpEachFrame(Engine& engine, std::shared_ptr<GamesService> service, PumpTiming timing = PumpTiming::AsReady);

}  // namespace eng
