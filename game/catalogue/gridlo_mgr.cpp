/*
 * Owns the game's progress: it loads the stage catalogue, lays the completion flags and saved
 * boards over it, and adds the sources that make stages from prefixed keys. Initialize runs these
 * steps in a fixed order and stops at a content error. During play, finished stages go through
 * SetCompleteData and boards through SetSaveData and DeleteSaveData, which rewrite the whole
 * encrypted table on a change. The flags are also exchanged with a cloud copy through two optional
 * callbacks, and ProcessCloudData merges what comes back.
 */
#include "game/catalogue/gridlo_mgr.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/resources.h"
#include "game/catalogue/encrypt_utils.h"
#include "game/catalogue/flag_bytes.h"
#include "game/catalogue/my_puzzle_source.h"
#include "game/catalogue/storage_controller.h"
#include "game/catalogue/total_picture_check.h"
#include "game/support/calendar_date.h"

namespace Gridlo {

using JsonClass::StageInfo;

// --- catalogue ---

void GridloMgr::Initialize() {
  LoadChapterData();
  if (!contentError_.empty()) {
    eng::Log::Error(contentError_);
    return;
  }
  // The order matters: the flags can only be applied to a loaded catalogue, and
  // DropRecordsOfCompletedStages needs both the saved boards and the flags set by the two calls
  // before it.
  StorageController::CheckStored();
  LoadSaveDatasAtLocal();
  InitializedCompleteData();
  DropRecordsOfCompletedStages();
  AddMyPuzzles();
  AddEndlessSources();

  int index = StorageController::ActiveChapterIndex();
  if (index < 0 || index >= ChapterCount()) {
    // An older build or a hand-edited store: fall back to a chapter that exists.
    const int clamped = std::clamp(index, 0, ChapterCount() - 1);
    eng::Log::Warning("ActiveChapterIndex " + std::to_string(index) + " names no chapter; chapter " +
                      std::to_string(clamped) + " is used");
    // Only this run uses the corrected index; the stored one stays until SetChapterToPlay writes a
    // new one. With 5 chapters, 9 becomes 4 and -1 becomes 0.
    index = clamped;
  }
  activeChapter_ = &GetChapter(index);
  activeStageInfo_ = catalogue_.stageInfos.empty() ? nullptr : catalogue_.stageInfos.front();
  // The pictures the main page and the gallery will show, brought before they are opened.
  FetchChapterPictures(index);
  for (int i = 0; i < ChapterCount(); ++i)
    if (i != index && GetChapter(i).IsCompleted()) FetchChapterPictures(i);
}

void GridloMgr::LoadChapterData() {
  // Each failure below returns with the catalogue still empty and the reason in contentError_,
  // which is what Initialize looks at.
  catalogue_ = {};
  const std::string folder = ChapterPathInResourcesFolder();
  auto listed = eng::Resources::Shared().ListTexts(folder, GameFacts::kMaxTextFileBytes);
  if (!listed) {
    contentError_ = "content error: " + listed.error().message;
    return;
  }
  std::vector<ChapterText> files;
  for (auto& resource : listed.value())
    files.push_back({folder + "/" + resource.name, std::move(resource.text)});
  const auto pictureSize = ReadTotalPictureSize();
  // Two layers: a failed result means the picture cannot be used, while a result holding an empty
  // optional means there is none, and then the size check further down is skipped.
  if (!pictureSize) {
    contentError_ = "content error: " + std::string(kTotalPictureFile) + ": " + pictureSize.error().message;
    return;
  }
  auto loaded = LoadCatalogue(files, pictureSize.value());
  if (!loaded) {
    contentError_ = "content error: " + loaded.error().Summary();
    return;
  }
  if (loaded.value().chapters.empty() || loaded.value().stageInfos.empty()) {
    contentError_ = "content error: no chapter with stages in " + folder;
    return;
  }
  if (pictureSize.value())
    if (const eng::Status fits = CheckTotalPictureSize(loaded.value(), *pictureSize.value()); !fits) {
      contentError_ = "content error: " + std::string(kTotalPictureFile) + ": " + fits.error().message;
      return;
    }
  // Taken over only after every check has passed, so a catalogue that does not fit its picture is
  // not used.
  catalogue_ = std::move(loaded).value();
}

// Checked whole but not decoded: the board decodes the pixels when it needs them. None when
// there is no picture (a board would then find its stage empty and stop the run).
eng::Result<std::optional<PictureSize>> GridloMgr::ReadTotalPictureSize() {
  // No picture is a valid answer, not an error, so it returns a result around an empty optional.
  if (!eng::Resources::Shared().Exists(kTotalPictureFile)) return std::optional<PictureSize>();
  auto bytes = eng::Resources::Shared().ReadBytes(kTotalPictureFile);
  if (!bytes) return bytes.error();
  auto size = TotalPictureSize(bytes.value());
  if (!size) return size.error();
  return std::optional<PictureSize>(size.value());
}

void GridloMgr::AddMyPuzzles() {
  myPuzzles_ = std::make_unique<MyPuzzleStore>(Utility::ApplicationPath());
  myPuzzles_->Load();
  sources_.Add(std::make_unique<MyPuzzleSource>(*myPuzzles_));
}

ImportOutcome GridloMgr::ImportMyPuzzle(const std::string& name, std::span<const std::uint8_t> bytes) {
  // The store exists only once Initialize has reached AddMyPuzzles, so a content error also leads
  // here.
  if (!myPuzzles_) return {false, "", "malformed", name + ": not imported: the game has not started"};
  // The outcome is kept whether or not the import worked, so lastImport_ describes the latest
  // attempt.
  lastImport_ = ImportPuzzle(*myPuzzles_, name, bytes);
  (lastImport_->imported ? eng::Log::Info : eng::Log::Warning)(lastImport_->message);
  return *lastImport_;
}

void GridloMgr::AddEndlessSources() {
  // Both sources hold a reference to this one record, so it must outlive them and must not be
  // replaced while they are registered.
  endlessRecord_ = std::make_unique<EndlessRecord>(Utility::ApplicationPath());
  endlessRecord_->Load();
  sources_.Add(std::make_unique<RandomStageSource>(*endlessRecord_));
  auto daily = std::make_unique<DailyStageSource>(*endlessRecord_, LocalDayNumber);
  // The plain pointer is taken before the move because sources_ owns the object afterwards; daily_
  // only gives access to the daily calls that StageSource lacks.
  daily_ = daily.get();
  sources_.Add(std::move(daily));
}

eng::Result<JsonClass::StageInfo*> GridloMgr::FindStage(const std::string& key) {
  // A key without a prefix belongs to the game's own stages and is searched for in the catalogue;
  // any other is left to the source for its prefix.
  if (StageKeyPrefix(key).empty()) {
    for (StageInfo* stage : catalogue_.stageInfos)
      if (stage->uniqueKey == key) return stage;
    // With 100 stages the message says that the keys run from 0 to 99.
    return eng::Error{"no stage has that key (the game's keys run from 0 to " +
                      std::to_string(catalogue_.stageInfos.size() - 1) + "; others start with " +
                      sources_.PrefixList() + ")"};
  }
  return sources_.Load(key);
}

int GridloMgr::GetChapterIndexToPlay() const {
  // Chapters are taken in order, so an unfinished chapter 2 is chosen even when chapter 3 is done.
  // When all are finished, the last one is given.
  for (int i = 0; i < ChapterCount(); ++i)
    if (!catalogue_.chapters[static_cast<std::size_t>(i)].IsCompleted()) return i;
  return ChapterCount() - 1;
}

void GridloMgr::SetChapterToPlay() {
  SetActiveChapter(&GetChapter(GetChapterIndexToPlay()));
  // SetActiveChapter changes only this run; storing the index is what makes the next start open
  // the same chapter.
  StorageController::SetActiveChapterIndex(activeChapter_->index);
}

void GridloMgr::SetActiveChapter(JsonClass::Chapter* chapter) {
  activeChapter_ = chapter;
  if (chapter) FetchChapterPictures(chapter->index);
}

RectInt GridloMgr::GetRectInt() const {
  // The active stage is read without a check, so one must be set before this is called.
  return {activeStageInfo_->x, activeStageInfo_->y, activeStageInfo_->width, activeStageInfo_->height};
}

// --- saved progress ---

std::filesystem::path GridloMgr::SaveFilePath() const {
  return Utility::ApplicationPath() / "SaveData.json";
}

// A damaged save file is moved aside before anything can replace it, so that the progress
// in it can still be recovered by hand.
void GridloMgr::LoadSaveDatasAtLocal() {
  // Set before anything can fail, so each early return below leaves an empty table that can be
  // used, not a missing one.
  saveDatas_ = SaveDataTable{};
  saveFileWritable_ = true;
  const std::filesystem::path file = SaveFilePath();
  eng::AtomicFile::RemoveStaleTemporaries(file);
  std::error_code ec;
  // symlink_status does not follow links, so a link whose target is gone still counts as present.
  // Only a clear "not found" is taken as a first start; any other trouble goes on to Read and is
  // reported there.
  if (std::filesystem::symlink_status(file, ec).type() == std::filesystem::file_type::not_found) return;
  auto text = eng::AtomicFile::Read(file, kMaxSaveFileBytes);
  if (!text) return KeepDamagedSaveFile(text.error().message);
  // The layers are undone in the reverse order of SaveDataAtLocal: first the cipher, then the
  // JSON. A failure in either treats the whole file as damaged.
  auto plain = EncryptUtils::Decrypt(text.value());
  if (!plain) return KeepDamagedSaveFile(plain.error().message);
  auto read = SaveTableFromJson(plain.value());
  if (!read) return KeepDamagedSaveFile(read.error().message);
  saveDatas_ = std::move(read.value().table);
  // A wrong value costs its own record only; the file keeps the rest from now on.
  for (const std::string& dropped : read.value().dropped)
    eng::Log::Warning("Save file " + file.string() + ": " + dropped + "; that stage's saved board is dropped, the others are kept");
  // Written back at once so that the same records are not reported again at the next start.
  if (!read.value().dropped.empty()) SaveDataAtLocal();
}

// A stage is completed before its record is deleted; a kill between the two leaves a solved
// stage with its old board, which must not come back when the stage is opened again.
void GridloMgr::DropRecordsOfCompletedStages() {
  if (!saveDatas_) return;
  std::string keys;
  for (const StageInfo* stage : catalogue_.stageInfos)
    if (stage->completed && saveDatas_->erase(stage->uniqueKey) > 0) keys += (keys.empty() ? "" : ", ") + stage->uniqueKey;
  // The file is rewritten only when a record was in fact erased, which spares an ordinary start
  // the write.
  if (keys.empty()) return;
  eng::Log::Info("Saved boards of completed stages dropped: " + keys);
  SaveDataAtLocal();
}

void GridloMgr::KeepDamagedSaveFile(const std::string& reason) {
  std::string message = "Save file " + SaveFilePath().string() + " is damaged (" + reason + "); ";
  // After a successful move the path is free and saveFileWritable_ stays true, so the next save
  // creates a new file. If the move fails, the flag keeps SaveDataAtLocal from replacing the
  // damaged data.
  auto aside = eng::AtomicFile::MoveAside(SaveFilePath());
  if (aside) {
    message += "kept as " + aside.value().string() + "; starting with no saved progress";
  } else {
    saveFileWritable_ = false;
    message += "it could not be moved aside (" + aside.error().message +
               "), so progress will not be saved this run";
  }
  eng::Log::Warning(message);
}

bool GridloMgr::SaveDataAtLocal() {
  // Without a table there is nothing to write, which counts as success so that NoteSaved raises no
  // alarm.
  if (!saveDatas_) return true;
  const std::string file = SaveFilePath().string();
  if (!saveFileWritable_) {
    eng::Log::Warning("Save file " + file + " not written: the damaged file is still in the way");
    return false;
  }
  // The whole table is encrypted before the file is touched, so a cipher failure leaves the
  // earlier save in place.
  auto cipher = EncryptUtils::Encrypt(SaveTableToJson(*saveDatas_));
  if (!cipher) {
    eng::Log::Warning("Save file " + file + " not written: " + cipher.error().message);
    return false;
  }
  // Replaced atomically: a crash mid-write keeps the progress saved before.
  auto written = eng::AtomicFile::Write(SaveFilePath(), cipher.value());
  if (!written) eng::Log::Warning("Save file " + file + " not written: " + written.error().message);
  return written.ok();
}

void GridloMgr::NoteSaved(bool written) {
  // The callback runs only when saving starts to fail. For the results failed, failed, written,
  // failed it is called twice: on the first and on the last.
  if (!written && !progressNotSaved_ && onProgressNotSaved) onProgressNotSaved();
  progressNotSaved_ = !written;
}

const SaveData* GridloMgr::GetSaveData(const StageInfo* stageInfo) const {
  if (!stageInfo || !saveDatas_) return nullptr;
  auto it = saveDatas_->find(stageInfo->uniqueKey);
  // The pointer leads into the table itself, so it must not be kept across DeleteSaveData or a
  // reload of the save file.
  return it == saveDatas_->end() ? nullptr : &it->second;
}

void GridloMgr::SetSaveData(const StageInfo* stageInfo, const SaveData& saveData) {
  // A record without progress is ignored and does not replace the stored one; DeleteSaveData is
  // the way to remove a board.
  if (!stageInfo || !saveDatas_ || !saveData.strProgress || saveData.strProgress->empty()) return;
  auto it = saveDatas_->find(stageInfo->uniqueKey);
  if (it != saveDatas_->end()) {
    // An existing record takes over just these four fields, while a new one is copied whole. A
    // field added to SaveData needs a line here too, or it keeps its first value.
    SaveData& stored = it->second;
    stored.strProgress = saveData.strProgress;
    stored.lifeCount = saveData.lifeCount;
    stored.autoCheck = saveData.autoCheck;
    stored.hintCount = saveData.hintCount;
  } else {
    saveDatas_->emplace(stageInfo->uniqueKey, saveData);
  }
  NoteSaved(SaveDataAtLocal());
}

void GridloMgr::DeleteSaveData(const StageInfo* stageInfo) {
  if (!stageInfo || !saveDatas_) return;
  // erase returns how many records went, so a stage without a saved board causes no write.
  if (saveDatas_->erase(stageInfo->uniqueKey) > 0) NoteSaved(SaveDataAtLocal());
}

// --- completion flags ---

void GridloMgr::InitializedCompleteData() {
  const std::size_t count = catalogue_.stageInfos.size();
  auto flags = StorageController::CompleteData();
  // Happens when the catalogue has grown since the flags were stored: flags 1, 0, 1 with five
  // stages become 1, 0, 1, 0, 0. A longer array is kept as it is, so flags beyond the catalogue
  // are not lost.
  if (flags && flags->size() < count) {
    StorageController::SetCompleteData(
        *Utility::ByteArrayOrCalculation(flags, std::vector<std::uint8_t>(count, 0)));
    StorageController::Flush();
  } else if (!flags) {
    StorageController::SetCompleteData(std::vector<std::uint8_t>(count, 0));
    StorageController::Flush();
  }
  // The local flags are applied before the cloud is asked, so the stages are marked even if no
  // answer comes.
  if (auto stored = StorageController::CompleteData()) SetCompleteStage(*stored);
  if (cloudLoader) cloudLoader([this](const std::optional<std::vector<std::uint8_t>>& data) {
    ProcessCloudData(data);
  });
}

void GridloMgr::SetCompleteStage(const std::vector<std::uint8_t>& data) {
  const std::size_t count = catalogue_.stageInfos.size();
  // The position in the array is the position in the catalogue. Only a 1 means completed, so a
  // stray 2 reads as unsolved, and flags beyond the last stage are ignored.
  for (std::size_t i = 0; i < data.size() && i < count; ++i)
    catalogue_.stageInfos[i]->completed = data[i] == 1;
}

void GridloMgr::SetCompleteData(StageInfo* stageInfo) {
  if (!stageInfo) return;
  // Sourced stages have no place in the flag array; their source records the completion, and
  // neither the flags nor the cloud are involved.
  if (IsSourcedStage(stageInfo)) {
    const eng::Status kept = sources_.MarkCompleted(stageInfo);
    if (!kept) eng::Log::Warning("Completion of " + stageInfo->uniqueKey + " not saved: " + kept.error().message);
    NoteSaved(kept.ok());
    // As for the game's stages: the board stays saved until the completion is on disk.
    if (kept) DeleteSaveData(stageInfo);
    return;
  }
  stageInfo->completed = true;
  auto flags = StorageController::CompleteData();
  int key = -1;
  const auto& text = stageInfo->uniqueKey;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), key);
  // The whole key must be a number: "12" gives position 12, while "12a" stops early at the letter
  // and is refused.
  const bool isNumber = ec == std::errc() && end == text.data() + text.size() && !text.empty();
  if (isNumber && flags && key >= 0 && static_cast<std::size_t>(key) < flags->size()) {
    (*flags)[static_cast<std::size_t>(key)] = 1;
    StorageController::SetCompleteData(*flags);
    const bool flagWritten = StorageController::Flush();
    NoteSaved(flagWritten);
    // The upload does not depend on flagWritten: the cloud can still receive the completion when
    // the local write failed.
    if (cloudSaver)
      if (auto fresh = StorageController::CompleteData()) cloudSaver(*fresh);
    // The record is dropped only once the flag is on disk: failing that, the next start
    // still finds the board the player had.
    if (!flagWritten) return;
  }
  DeleteSaveData(stageInfo);
}

namespace {

bool CloudLacksALocalFlag(const std::vector<std::uint8_t>& local, const std::vector<std::uint8_t>& cloud) {
  // Looks in one direction only: local 1, 1 against cloud 1 is true because the second flag is
  // absent there, while local 0 against cloud 1 is false.
  for (std::size_t i = 0; i < local.size(); ++i)
    if (local[i] == 1 && (i >= cloud.size() || cloud[i] != 1)) return true;
  return false;
}

}  // namespace

void GridloMgr::ProcessCloudData(const std::optional<std::vector<std::uint8_t>>& cloudData) {
  // No stored flags are treated as an empty array, so the merge then takes over the cloud's
  // completions alone.
  const std::vector<std::uint8_t> local = StorageController::CompleteData().value_or(std::vector<std::uint8_t>{});
  if (!cloudData) {
    eng::Log::Info("No data saved to the cloud yet...");
    // A completion whose upload was cut off (the game killed, no connection) goes up now,
    // not only with the next completion.
    if (cloudSaver && std::find(local.begin(), local.end(), 1) != local.end()) cloudSaver(local);
    return;
  }
  // A damaged copy could un-complete stages or mark unsolved ones: it is not merged.
  if (auto damaged = Utility::FirstDamagedFlag(*cloudData)) {
    eng::Log::Warning("The cloud copy of the completion flags is damaged (byte " + std::to_string(*damaged) +
                      " is " + std::to_string((*cloudData)[*damaged]) + "); it is not merged");
    return;
  }
  // Local 1, 0, 0 and cloud 0, 1 merge to 1, 1, 0: no completion from either side is taken back.
  const auto merged = Utility::MergeCompletionFlags(local, *cloudData);
  StorageController::SetCompleteData(merged);
  NoteSaved(StorageController::Flush());
  SetCompleteStage(merged);
  // When the cloud already has every local completion, the merge adds nothing to it and the upload
  // is spared.
  if (cloudSaver && CloudLacksALocalFlag(local, *cloudData)) cloudSaver(merged);
}

}  // namespace Gridlo
