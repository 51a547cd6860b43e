/*
 * Keeps saved games as files in one folder, where signing in means that the folder can be used. A
 * request does its disk work in a job on worker_, which then posts a closure to answers_; logging
 * and the caller's callback happen when that closure is delivered. The sign-in state is sampled
 * when a request is made, not when its job runs, so a caller should wait for the answer of
 * Authenticate before asking for more. A refused request takes the same route, so its answer is
 * also delivered later and not from inside the call.
 */
#include "engine/services/cloud_folder_games_service.h"

#include <unistd.h>

#include <string_view>
#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/atomic_file.h"
#include "engine/services/saved_game_file_name.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// What went wrong on the worker, reported on the main thread (the log is read there).
struct Outcome {
  // A default Outcome means success with nothing to log, which is what the helpers below return as
  // {}.
  SavedGameStatus status = SavedGameStatus::Success;
  std::string problem;
};

// Leaving out the problem fails the request without a log line, as the requests made before
// sign-in do.
Outcome Failed(SavedGameStatus status, std::string problem = {}) {
  return {status, std::move(problem)};
}

// Goes by the text and not by the status: a folder that can only be read is a success that still
// logs a warning.
void Report(const Outcome& outcome) {
  if (!outcome.problem.empty()) Log::Warning("Cloud folder: " + outcome.problem);
}

std::string Reason(int error) { return std::error_code(error, std::generic_category()).message(); }

// Whether the player can be signed in with this folder, and what is wrong with it. A
// folder that can be read but not written still brings the cloud copy down.
struct FolderCheck {
  // The two fields are independent. Usable with a problem means read only; unusable without one
  // means that no folder was given.
  bool usable = false;
  std::string problem;
};

FolderCheck PrepareFolder(const fs::path& folder) {
  if (folder.empty()) return {};
  // Kept apart from ec so that the later status call cannot overwrite the reason. It is used only
  // if the folder is still absent afterwards; when something is there, the checks below judge that
  // instead.
  std::error_code made;
  fs::create_directories(folder, made);
  std::error_code ec;
  const fs::file_status status = fs::status(folder, ec);
  if (status.type() == fs::file_type::not_found)
    return {false, "cannot make the folder " + folder.string() + ": " + made.message()};
  if (!fs::is_directory(status)) return {false, folder.string() + " is not a folder"};
  // Both rights are needed: read to list the folder, and execute (search) to reach the files in
  // it.
  if (::access(folder.c_str(), R_OK | X_OK) != 0)
    return {false, "the folder " + folder.string() + " cannot be read: " + Reason(errno)};
  // Returns before the clean-up below, which has to delete files and so needs a folder that can be
  // written.
  if (::access(folder.c_str(), W_OK) != 0)
    return {true, "the folder " + folder.string() + " cannot be written (" + Reason(errno) +
                      "): the cloud copy is read, but progress is not uploaded"};
  // A write killed before its rename leaves a temporary, which a sync tool would carry to
  // every device.
  AtomicFile::RemoveStaleTemporariesIn(folder, ".sav");
  return {true, {}};
}

// Repeated for each request because the folder can vanish after sign-in, for instance when a drive
// is unmounted. Without it ReadFile would take the missing folder for a missing file and report
// success with no saved game.
Outcome CheckFolder(const fs::path& folder) {
  std::error_code ec;
  if (fs::is_directory(folder, ec)) return {};
  return Failed(SavedGameStatus::InternalError, "the folder " + folder.string() + " is gone");
}

// Success has two forms: data filled in, or data left empty because the file does not exist. A
// caller must look at both the status and data to tell a first run from a failure.
Outcome ReadFile(const fs::path& folder, const fs::path& file,
                 std::optional<SavedGameBytes>& data) {
  if (Outcome folderState = CheckFolder(folder); folderState.status != SavedGameStatus::Success)
    return folderState;
  std::error_code ec;
  fs::file_status status = fs::status(file, ec);
  if (status.type() == fs::file_type::not_found) return {};  // no copy yet
  if (!fs::is_regular_file(status))
    return Failed(SavedGameStatus::InternalError, file.string() + " is not a file");
  // Asking for the size first avoids loading a huge file. The content is measured again after
  // reading, since the size query may have failed or the file may have grown in between.
  std::uintmax_t size = fs::file_size(file, ec);
  if (!ec && size > CloudFolderGamesService::kMaxSavedGameBytes)
    return Failed(SavedGameStatus::InternalError, file.string() + " is too large for a saved game");
  Result<std::string> content = AtomicFile::Read(file);
  if (!content) return Failed(SavedGameStatus::InternalError, content.error().message);
  if (content.value().size() > CloudFolderGamesService::kMaxSavedGameBytes)
    return Failed(SavedGameStatus::InternalError, file.string() + " is too large for a saved game");
  data = SavedGameBytes(content.value().begin(), content.value().end());
  return {};
}

Outcome WriteFile(const fs::path& folder, const fs::path& file, const SavedGameBytes& data) {
  if (Outcome folderState = CheckFolder(folder); folderState.status != SavedGameStatus::Success)
    return folderState;
  // Only a view of data's bytes, with no copy, so data must stay unchanged until the write
  // returns.
  std::string_view bytes(reinterpret_cast<const char*>(data.data()), data.size());
  if (Status written = AtomicFile::Write(file, bytes); !written)
    return Failed(SavedGameStatus::InternalError, written.error().message);
  return {};
}

}  // namespace

CloudFolderGamesService::CloudFolderGamesService(std::filesystem::path folder)
    : folder_(std::move(folder)) {}

// The folder is prepared on the worker, while signedIn_ changes only when the answer is delivered.
// Both closures hold `this`, so the service must still exist when they run.
void CloudFolderGamesService::Authenticate(SignInAnswer answer) {
  worker_.Post([this, answer = std::move(answer)]() mutable {
    FolderCheck check = PrepareFolder(folder_);
    answers_.Post([this, check = std::move(check), answer = std::move(answer)] {
      Report({check.usable ? SavedGameStatus::Success : SavedGameStatus::InternalError, check.problem});
      // Set before the callback, so that code called from it already finds the sign-in recorded.
      if (check.usable) signedIn_.store(true);
      if (answer) answer(check.usable);
    });
  });
}

// Checks the name and the folder but neither creates nor reads a file, so opening a game that was
// never saved succeeds.
void CloudFolderGamesService::OpenSavedGame(const std::string& name, OpenAnswer answer) {
  std::optional<std::string> file = SavedGameFileName(name);
  const bool signedIn = IsAuthenticated();
  worker_.Post([this, name, file, signedIn, answer = std::move(answer)]() mutable {
    Outcome outcome;
    if (!signedIn)
      outcome = Failed(SavedGameStatus::AuthenticationError);
    else if (!file)
      outcome =
          Failed(SavedGameStatus::BadInputError, "refused the saved-game name \"" + name + "\"");
    else
      outcome = CheckFolder(folder_);
    // Filled in only on success; a failed open hands the callback a default SavedGameMetadata next
    // to the status.
    SavedGameMetadata game;
    if (outcome.status == SavedGameStatus::Success) game = {name, {}, true};
    answers_.Post(
        [outcome = std::move(outcome), game = std::move(game), answer = std::move(answer)] {
          Report(outcome);
          if (answer) answer(outcome.status, game);
        });
  });
}

void CloudFolderGamesService::ReadSavedGame(const SavedGameMetadata& game, ReadAnswer answer) {
  // The file name is worked out again from game.name instead of being carried in the metadata, so
  // the name goes through the same check as in OpenSavedGame. A game that is not open gets no file
  // name and ends as BadInputError.
  std::optional<std::string> file = game.isOpen ? SavedGameFileName(game.name) : std::nullopt;
  const bool signedIn = IsAuthenticated();
  worker_.Post([this, file, signedIn, answer = std::move(answer)]() mutable {
    Outcome outcome;
    std::optional<SavedGameBytes> data;
    if (!signedIn)
      outcome = Failed(SavedGameStatus::AuthenticationError);
    else if (!file)
      outcome =
          Failed(SavedGameStatus::BadInputError, "a saved game must be opened before it is read");
    else
      outcome = ReadFile(folder_, folder_ / *file, data);
    // Ensures that a failure carries no bytes, so an empty result with Success can only mean that
    // there is no copy yet.
    if (outcome.status != SavedGameStatus::Success) data.reset();
    answers_.Post(
        [outcome = std::move(outcome), data = std::move(data), answer = std::move(answer)] {
          Report(outcome);
          if (answer) answer(outcome.status, data);
        });
  });
}

void CloudFolderGamesService::CommitSavedGame(const SavedGameMetadata& game, SavedGameBytes data,
                                              CommitAnswer answer) {
  std::optional<std::string> file = game.isOpen ? SavedGameFileName(game.name) : std::nullopt;
  const bool signedIn = IsAuthenticated();
  worker_.Post([this, file, game, signedIn, data = std::move(data),
                answer = std::move(answer)]() mutable {
    // The first failing check decides the answer: sign-in, then an open game, then the size. The
    // size limit is the one ReadFile applies, and exactly kMaxSavedGameBytes passes both, so a
    // size accepted here is also accepted when read back.
    Outcome outcome;
    if (!signedIn)
      outcome = Failed(SavedGameStatus::AuthenticationError);
    else if (!file)
      outcome = Failed(SavedGameStatus::BadInputError,
                       "a saved game must be opened before it is written");
    else if (data.size() > kMaxSavedGameBytes)
      outcome = Failed(SavedGameStatus::BadInputError, "refused " + std::to_string(data.size()) +
                                                           " bytes for \"" + game.name +
                                                           "\": too large for a saved game");
    else
      outcome = WriteFile(folder_, folder_ / *file, data);
    // The callback gets the metadata as it was passed in, on failure too, so it can tell which
    // game the status belongs to.
    answers_.Post(
        [outcome = std::move(outcome), game = std::move(game), answer = std::move(answer)] {
          Report(outcome);
          if (answer) answer(outcome.status, game);
        });
  });
}

}  // namespace eng
