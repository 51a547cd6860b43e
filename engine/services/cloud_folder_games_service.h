// The games service on a cloud folder: each saved game is one file in a folder that a
// sync tool keeps in step across the player's devices (`--cloud-dir`). Without a folder
// the player is never signed in.
//
// Sign-in succeeds when the folder exists or can be made and is writable. Opening a
// saved game checks its name (see saved_game_file_name.h); reading gives none until the
// first commit; a commit replaces the file atomically (temporary file, sync, rename).
// Conflicts resolve themselves: there is one file per saved game, so the newest commit
// on any device wins, as far as the sync tool carries it.
//
// File work runs on a worker thread; answers are delivered by `Pump()` in the order the
// requests were made. Destroying the service finishes the file work already asked for
// and drops the answers not yet delivered.
#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>

#include "engine/services/answer_queue.h"
#include "engine/services/background_worker.h"
#include "engine/services/games_service.h"

namespace eng {

class CloudFolderGamesService final : public GamesService {
 public:
  // Saved games larger than this are refused, both ways.
  static constexpr std::size_t kMaxSavedGameBytes = 3 * 1024 * 1024;

  // An empty folder means no cloud folder: sign-in answers false.
  explicit CloudFolderGamesService(std::filesystem::path folder);

  const std::filesystem::path& Folder() const { return folder_; }

  void Authenticate(SignInAnswer answer) override;
  bool IsAuthenticated() const override { return signedIn_.load(); }
  void SignOut() override { signedIn_.store(false); }

  void OpenSavedGame(const std::string& name, OpenAnswer answer) override;
  void ReadSavedGame(const SavedGameMetadata& game, ReadAnswer answer) override;
  void CommitSavedGame(const SavedGameMetadata& game, SavedGameBytes data,
                       CommitAnswer answer) override;

  std::size_t Pump() override { return answers_.Deliver(); }

  // Blocks until the file work of every request so far is done; the answers still wait
  // for `Pump()`. For tests and for the end of a run.
  void WaitUntilIdle() override { worker_.WaitUntilIdle(); }

 private:
  std::filesystem::path folder_;
  std::atomic<bool> signedIn_{false};
  AnswerQueue answers_;
  BackgroundWorker worker_;  // after answers_: it finishes its jobs, which post there, first
};

}  // namespace eng
