/*
 * Feeds queued load and save requests to the games service. Each one opens the saved game and
 * reads it; a load then hands the bytes to its action, while a save merges them with its own flags
 * and commits the result. The handlers find their request in Saving, saveData and loadedAction,
 * which belong to it until Finish clears them. Each handler that ends a request must call Finish,
 * or isProcessing_ stays set and the queue stops.
 */
#include "game/catalogue/gpgs_mgr.h"

#include <string>
#include <utility>

#include "engine/core/log.h"
#include "game/catalogue/flag_bytes.h"

using eng::Log;
using eng::SavedGameMetadata;
using eng::SavedGameStatus;

template <class... Args>
std::function<void(Args...)> GPGSMgr::Answer(void (GPGSMgr::*handler)(Args...)) {
  return [this, alive = lifetime_.Token(), handler](Args... args) {
    if (eng::IsAlive(alive)) (this->*handler)(args...);
  };
}

void GPGSMgr::Authenticate(std::function<void(bool)> callback) {
  // A repeated call returns without invoking its own callback; only the first caller gets an
  // answer.
  if (Authenticated() || authenticating_) {
    Log::Warning("Ignoring repeated call to Authenticate().");
    return;
  }
  if (!service_) {
    // Nothing to ask: the run goes on without the games service.
    Log::Warning("Signing in to the games service failed.");
    if (callback) callback(false);
    return;
  }
  // Set before the service is called, so that an answer arriving inside the call can clear it
  // again.
  authenticating_ = true;
  service_->Authenticate(
      [this, alive = lifetime_.Token(), callback = std::move(callback)](bool success) {
        if (!eng::IsAlive(alive)) return;
        authenticating_ = false;
        if (success)
          Log::Info("Login successful!");
        else
          Log::Warning("Signing in to the games service failed.");
        if (callback) callback(success);
      });
}

void GPGSMgr::LoadFromCloud(LoadedAction action) {
  if (!Authenticated()) return;
  Enqueue(Request{false, {}, std::move(action)});
}

void GPGSMgr::SaveToCloud(Bytes data) {
  if (!Authenticated()) return;
  Enqueue(Request{true, std::move(data), nullptr});
}

void GPGSMgr::SignOut() {
  if (service_) service_->SignOut();
}

void GPGSMgr::Enqueue(Request request) {
  waiting_.push_back(std::move(request));
  if (!isProcessing_) StartNextRequest();
}

void GPGSMgr::StartNextRequest() {
  // The loop goes round again only after a dropped request; once one has started, isProcessing_
  // ends it. Should the service answer inside the call, Finish has already restarted the queue
  // from within.
  while (!waiting_.empty() && !isProcessing_) {
    Request next = std::move(waiting_.front());
    waiting_.pop_front();
    // This test also guarantees that service_ is not null for the call below.
    if (!Authenticated()) continue;  // signed out while it waited: dropped like any request then
    isProcessing_ = true;
    Saving = next.saving;
    if (Saving) {
      saveData = std::move(next.saveData);
      loadedAction = nullptr;
      Log::Info("Saving progress to the cloud...");
    } else {
      saveData.clear();
      loadedAction = std::move(next.loadedAction);
      Log::Info("Loading game progress from the cloud.");
    }
    service_->OpenSavedGame(SAVE_FILE_NAME, Answer(&GPGSMgr::SavedGameOpened));
  }
}

void GPGSMgr::Finish() {
  // Cleared before StartNextRequest, which starts nothing while the flag is set.
  isProcessing_ = false;
  saveData.clear();
  loadedAction = nullptr;
  StartNextRequest();
}

void GPGSMgr::SavedGameOpened(SavedGameStatus status, const SavedGameMetadata& game) {
  if (status != SavedGameStatus::Success) {
    Log::Warning(std::string("Error opening game: ") + eng::StatusName(status));
    Finish();
    return;
  }
  if (Saving) {
    // `game` is captured by value because the reference may be gone when the read answers, and the
    // commit still needs it.
    service_->ReadSavedGame(
        game, [this, alive = lifetime_.Token(), game](SavedGameStatus readStatus,
                                                      const std::optional<Bytes>& data) {
          if (eng::IsAlive(alive)) CloudCopyReadForSave(readStatus, data, game);
        });
  } else {
    service_->ReadSavedGame(game, Answer(&GPGSMgr::SavedGameLoaded));
  }
}

void GPGSMgr::SavedGameLoaded(SavedGameStatus status, const std::optional<Bytes>& data) {
  if (status != SavedGameStatus::Success) {
    Log::Warning(std::string("Error reading game: ") + eng::StatusName(status));
    Finish();
    return;
  }
  Log::Info(std::string("SaveGameLoaded, success=") + eng::StatusName(status));
  // Taken out first: the action may ask for another request, which must find this one done.
  LoadedAction action = std::move(loadedAction);
  // isProcessing_ is still true here, so a request made by the action is only queued; Finish then
  // starts it.
  if (action) action(data);
  Finish();
}

// Writing the local flags alone would wipe stages solved on another device that this one
// has not merged yet (its start-up download failed, say); the merge keeps both.
void GPGSMgr::CloudCopyReadForSave(SavedGameStatus status, const std::optional<Bytes>& data,
                                   const SavedGameMetadata& game) {
  if (status != SavedGameStatus::Success) {
    Log::Warning(std::string("Error reading game: ") + eng::StatusName(status));
    Finish();
    return;
  }
  // With no cloud copy yet, the empty array makes the merge consist of the local flags alone.
  const Bytes cloud = data.value_or(Bytes{});
  // For local {1, 0} and cloud {2, 1} this gives {1, 1}, which may be committed; with local {0, 0}
  // it gives {0, 1}, and the damaged first byte stops the upload.
  Bytes merged = Utility::MergeCompletionFlags(saveData, cloud);
  // A damaged byte may hide a stage solved on another device: it is only written over once
  // this device has that stage completed too.
  if (!Utility::MergeLosesNothing(cloud, merged)) {
    // The dereference below is sound: MergeLosesNothing returns false only when some cloud byte is
    // above 1, so FirstDamagedFlag finds one.
    Log::Warning("The cloud copy of the completion flags is damaged (byte " +
                 std::to_string(*Utility::FirstDamagedFlag(cloud)) + " is neither 0 nor 1); it is not written over");
    Finish();
    return;
  }
  service_->CommitSavedGame(game, std::move(merged), Answer(&GPGSMgr::SavedGameWritten));
}

void GPGSMgr::SavedGameWritten(SavedGameStatus status, const SavedGameMetadata& game) {
  if (status != SavedGameStatus::Success) {
    Log::Warning(std::string("Error saving game: ") + eng::StatusName(status));
    Finish();
    return;
  }
  Log::Info("Game " + game.description + " written");
  Finish();
}
