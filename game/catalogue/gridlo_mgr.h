// The catalogue manager: the chapters and the game-wide stage list, the active chapter
// and stage with their size questions, the saved-progress table and the completion flags.
//
// Sections: catalogue (loading, active chapter and stage, sizes) · saved progress
// (table and save file) · completion flags (start-up, completing a stage, cloud merge).
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/gfx/texture.h"
#include "game/support/mono_singleton.h"
#include "game/app/page_interfaces.h"
#include "game/catalogue/chapter_file.h"
#include "game/catalogue/json_class.h"
#include "game/catalogue/my_puzzle_store.h"
#include "game/catalogue/puzzle_import.h"
#include "game/catalogue/endless_record.h"
#include "game/catalogue/endless_stage_sources.h"
#include "game/catalogue/save_data.h"
#include "game/catalogue/stage_sources.h"
#include "game/support/game_facts.h"

namespace eng {
class Texture;
}

namespace Gridlo {

class GridloController;

struct RectInt {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const RectInt&) const = default;
};

class GridloMgr : public MonoSingleton<GridloMgr>, public Ubo::IInitializeble {
 public:
  static constexpr int MAX_CHAPTER_COUNT = GameFacts::kChapterCount;
  static constexpr int MAP_SIZE = 480;

  // --- catalogue ---
  void Initialize() override;
  // Empty after a good start-up; otherwise why the chapter files could not be used, every
  // fault listed. The start-up sequence stops on it.
  const std::string& ContentError() const { return contentError_; }

  int ChapterCount() const { return static_cast<int>(catalogue_.chapters.size()); }
  JsonClass::Chapter& GetChapter(int index) { return catalogue_.chapters.at(static_cast<std::size_t>(index)); }
  const std::vector<JsonClass::StageInfo*>& StageInfos() const { return catalogue_.stageInfos; }
  // The player's own puzzles; null before start-up.
  MyPuzzleStore* MyPuzzles() const { return myPuzzles_.get(); }
  // Imports into My puzzles (a file dropped on the window, one picked in the browser, a
  // pasted game ID) and keeps the outcome for the state dump.
  ImportOutcome ImportMyPuzzle(const std::string& name, std::span<const std::uint8_t> bytes);
  const std::optional<ImportOutcome>& LastImport() const { return lastImport_; }
  // The last puzzle exported this run: the file written (empty when it could not be) and
  // the game ID copied.
  struct ExportNote {
    std::string file;
    std::string gameId;
  };
  void NoteExport(std::string file, std::string gameId) { lastExport_ = ExportNote{std::move(file), std::move(gameId)}; }
  const std::optional<ExportNote>& LastExport() const { return lastExport_; }
  // Any stage by key: the game's own from the list, the rest ("my:3",
  // "random:10x10:easy:7") from their sources.
  eng::Result<JsonClass::StageInfo*> FindStage(const std::string& key);
  // The sources of stages beyond the resources; "my" (the player's own puzzles), "random"
  // and "daily" are added at start-up.
  StageSources& Sources() { return sources_; }
  bool IsSourcedStage(const JsonClass::StageInfo* stage) const { return sources_.StageOf(stage) != nullptr; }
  // Today's puzzle and the streak; null before start-up.
  const DailyStageSource* Daily() const { return daily_; }

  JsonClass::Chapter* ActiveChapter() const { return activeChapter_; }
  void SetActiveChapter(JsonClass::Chapter* chapter);
  JsonClass::StageInfo* ActiveStageInfo() const { return activeStageInfo_; }
  void SetActiveStageInfo(JsonClass::StageInfo* stage) { activeStageInfo_ = stage; }

  int GetChapterIndexToPlay() const;
  void SetChapterToPlay();

  GridloController* GetGridloController() const { return gridloController; }
  int Width() const { return activeStageInfo_->width; }
  int Height() const { return activeStageInfo_->height; }
  int MaxWidthHeight() const { return std::max(Width(), Height()); }
  float CellSize() const { return static_cast<float>(MAP_SIZE) / static_cast<float>(MaxWidthHeight()); }
  RectInt GetRectInt() const;
  // The key of the how-to stage, the first normal stage of the first chapter.
  static constexpr const char* HOW_TO_STAGE_KEY = "0";
  bool IsPlayingHowTo() const { return activeStageInfo_ && activeStageInfo_->uniqueKey == HOW_TO_STAGE_KEY; }

  // --- chapter pictures (loaded on each call, not cached; none, with a warning, when missing) ---
  // In the browser a later chapter's pictures arrive after the start: until they are here
  // the getters give none, and the page says that they are loading (or failed, with Retry).
  // True when the chapter's pictures are still on their way; `shown` is called once they
  // are here. False, and nothing called, when there is nothing to wait for.
  bool WhenChapterPicturesHere(int index, eng::LifetimeToken owner, std::function<void()> shown) const;
  // Starts bringing the chapter's pictures, for it is about to be shown.
  void FetchChapterPictures(int index) const;
  // The cover: the chapter's theme, icon and number, safe to show before it is played.
  std::shared_ptr<eng::Texture> GetSmallBGTexture(int index) const;
  // The collage of the chapter's solutions, for completed chapters only: gallery size
  // and the full-size picture that is saved to the phone's photos.
  std::shared_ptr<eng::Texture> GetClearedBGTexture(int index) const;
  std::shared_ptr<eng::Texture> GetDownloadBGTexture(int index) const;
  static constexpr const char* SMALL_BG_PATH = "SmallBGImages";
  static constexpr const char* CLEARED_BG_PATH = "ClearedBGImages";
  static constexpr const char* DOWNLOAD_BG_PATH = "DownloadBGImages";
  // --- pictures (cut from the total picture, cached for the run) ---
  std::shared_ptr<eng::Texture> GetStageTexture(const JsonClass::StageInfo& stageInfo);
  std::shared_ptr<eng::Texture> GetStageTexture(const JsonClass::BigStage& bigStage);
  // A new point-filtered picture of the rectangle's size; with `setColor` it holds the
  // total picture's pixels of the rectangle, else transparent black.
  std::shared_ptr<eng::Texture> CreateTexture(RectInt rect, bool setColor) const;
  void GetActiveStageColor(ColorGrid& output) const;

  // --- saved progress ---
  // The stored record itself (callers only read it; it shows later updates), or null when
  // the stage has none.
  const SaveData* GetSaveData(const JsonClass::StageInfo* stageInfo) const;
  void SetSaveData(const JsonClass::StageInfo* stageInfo, const SaveData& saveData);
  // Every stored record by stage key, the sourced stages' ("my:3") included; null before
  // start-up.
  const SaveDataTable* SavedBoards() const { return saveDatas_ ? &*saveDatas_ : nullptr; }
  void DeleteSaveData(const JsonClass::StageInfo* stageInfo);

  // --- completion flags ---
  void SetCompleteData(JsonClass::StageInfo* stageInfo);
  // Merges flags from the cloud copy into the stored ones and the stages.
  // None means no cloud copy exists yet.
  void ProcessCloudData(const std::optional<std::vector<std::uint8_t>>& cloudData);

  // Set in the scene.
  GridloController* gridloController = nullptr;
  // Holds every stage's solution; never changed.
  std::shared_ptr<eng::Texture> totalTexture;
  // Stage pictures by key, big-stage pictures by English name.
  std::map<std::string, std::shared_ptr<eng::Texture>> cachingedStageTextures;

  // The cloud copy of the flags: asked for at start-up, sent after each solved stage.
  // Wired to the games service at start-up; unset, the game keeps its flags on the device.
  using CloudAnswer = std::function<void(const std::optional<std::vector<std::uint8_t>>&)>;
  std::function<void(CloudAnswer)> cloudLoader;
  std::function<void(const std::vector<std::uint8_t>&)> cloudSaver;
  // Told when progress (a board, a completion) could not be written, once until a write
  // succeeds again, so the player learns of it beyond the log. The files on disk keep what
  // was saved before.
  std::function<void()> onProgressNotSaved;

  // Where chapter files live in the resource folder.
  static std::string ChapterPathInResourcesFolder() { return std::string(GameFacts::kChapterFolder); }
  // The total picture every stage's rectangle lies in.
  static constexpr const char* kTotalPictureFile = "TotalPicture.png";

 private:
  void LoadChapterData();
  static eng::Result<std::optional<PictureSize>> ReadTotalPictureSize();
  void LoadSaveDatasAtLocal();
  bool SaveDataAtLocal();
  void NoteSaved(bool written);
  void KeepDamagedSaveFile(const std::string& reason);
  void DropRecordsOfCompletedStages();
  void InitializedCompleteData();
  void SetCompleteStage(const std::vector<std::uint8_t>& data);
  void AddMyPuzzles();
  void AddEndlessSources();
  std::filesystem::path SaveFilePath() const;
  std::shared_ptr<eng::Texture> CachedPicture(const std::string& key, RectInt rect);

  Catalogue catalogue_;
  JsonClass::Chapter* activeChapter_ = nullptr;
  JsonClass::StageInfo* activeStageInfo_ = nullptr;
  std::optional<SaveDataTable> saveDatas_;
  // False while a damaged save file that could not be moved aside is in the way.
  bool saveFileWritable_ = true;
  // The last write of progress failed; the player has been told.
  bool progressNotSaved_ = false;
  std::string contentError_;
  StageSources sources_;
  std::unique_ptr<MyPuzzleStore> myPuzzles_;
  std::optional<ImportOutcome> lastImport_;
  std::optional<ExportNote> lastExport_;
  std::unique_ptr<EndlessRecord> endlessRecord_;
  DailyStageSource* daily_ = nullptr;
};

}  // namespace Gridlo
