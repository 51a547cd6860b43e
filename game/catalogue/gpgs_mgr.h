// The cloud copy of the completion flags: signs the player in to the games service once
// per run, downloads the saved game "save_data" at start-up and uploads the flags after
// every solved stage. Every failure is logged and dropped.
//
// One request is served at a time; a load or save asked for while another is under way
// waits for it to answer. An upload first reads the cloud copy and writes the bytewise OR
// of both, so flags that another device put there are never lost.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/services/games_service.h"
#include "game/support/singleton.h"

class GPGSMgr : public Singleton<GPGSMgr> {
 public:
  static constexpr const char* SAVE_FILE_NAME = "save_data";

  using Bytes = std::vector<std::uint8_t>;
  // Receives the downloaded flags; none when no cloud copy exists yet.
  using LoadedAction = std::function<void(const std::optional<Bytes>&)>;

  // The games service, handed over at start-up (the game passes the cloud-folder
  // service). Without one the player is never signed in.
  void SetGamesService(std::shared_ptr<eng::GamesService> service) {
    service_ = std::move(service);
  }

  // Signs the player in once; `callback` (may be empty) gets the answer.
  void Authenticate(std::function<void(bool)> callback = nullptr);
  bool Authenticating() const { return authenticating_; }
  // From a load or save request until its last answer.
  bool IsProcessing() const { return isProcessing_; }
  bool Authenticated() const { return service_ && service_->IsAuthenticated(); }

  // Both do nothing when the player is not signed in.
  void LoadFromCloud(LoadedAction loadedAction);
  void SaveToCloud(Bytes saveData);
  void SignOut();

 protected:
  GPGSMgr() = default;

 private:
  friend class Singleton<GPGSMgr>;

  struct Request {
    bool saving = false;
    Bytes saveData;
    LoadedAction loadedAction;
  };

  void Enqueue(Request request);
  void StartNextRequest();
  void Finish();
  void SavedGameOpened(eng::SavedGameStatus status, const eng::SavedGameMetadata& game);
  void SavedGameLoaded(eng::SavedGameStatus status, const std::optional<Bytes>& data);
  void CloudCopyReadForSave(eng::SavedGameStatus status, const std::optional<Bytes>& data,
                            const eng::SavedGameMetadata& game);
  void SavedGameWritten(eng::SavedGameStatus status, const eng::SavedGameMetadata& game);
  // Wraps a member answer so that it is dropped once this manager is gone.
  template <class... Args>
  std::function<void(Args...)> Answer(void (GPGSMgr::*handler)(Args...));

  std::shared_ptr<eng::GamesService> service_;
  bool authenticating_ = false;
  bool isProcessing_ = false;
  // The request under way.
  bool Saving = false;
  Bytes saveData;
  LoadedAction loadedAction;
  std::deque<Request> waiting_;
  eng::Lifetime lifetime_;
};
