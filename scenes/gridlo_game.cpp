/*
 * Fills in the description the launcher runs the game from: its names, its first scene and a set
 * of callbacks that are stored here and run later. The configure callback creates the cloud, photo
 * and advert services, ties them to the frame loop and hands the same objects to the game's own
 * managers. The state dump works the other way round: it looks up live objects by type and copies
 * what they hold into JSON, changing nothing in them by assignment.
 */
#include "scenes/gridlo_game.h"

#include "engine/services/cloud_folder_games_service.h"
#include "engine/services/photo_gallery.h"
#include "engine/services/scheduled_advert_service.h"
#include "game/app/popup_mgr.h"
#include "game/app/screen_mgr.h"
#include "game/catalogue/gpgs_mgr.h"
#include "game/catalogue/gridlo_mgr.h"
#include "game/catalogue/save_data.h"
#include "game/input/setting_controller.h"
#include "game/start/game_mgr.h"
#include "game/start/import_command.h"
#include "scenes/clear_list_popup_scene.h"
#include "scenes/gallery_state.h"
#include "game/support/clue_font.h"
#include "game/support/google_mobile_ads_mgr.h"
#include "scenes/flow_scenes.h"
#include "scenes/flow_state.h"
#include "scenes/board_state.h"
#include "scenes/main_scene_builder.h"
#include "game/ui/main_bgm_controller.h"
#include "scenes/play_page.h"
#include "scenes/settings_state.h"
#include "scenes/splash_scene_builder.h"

namespace scenes {
namespace {

using Json = nlohmann::ordered_json;

// A record without progress text is written as "", so in the dump it looks the same as one whose
// text is empty.
Json DescribeRecord(const SaveData& record) {
  return {{"strProgress", record.strProgress.value_or("")},
          {"autoCheck", record.autoCheck},
          {"lifeCount", record.lifeCount},
          {"hintCount", record.hintCount}};
}

// Both "last" and "lastExport" are written in either case, as null when there is nothing to tell,
// so a reader of the dump can rely on the keys being there.
Json DescribeMyPuzzles(const Gridlo::GridloMgr& catalogue) {
  Json mine;
  // The count is 0 when the catalogue has no MyPuzzles object as well as when that object holds no
  // puzzles.
  mine["count"] = catalogue.MyPuzzles() ? catalogue.MyPuzzles()->Puzzles().size() : 0;
  if (const auto& last = catalogue.LastImport())
    mine["last"] = {{"key", last->key}, {"verdict", last->verdict}, {"message", last->message}};
  else
    mine["last"] = nullptr;
  if (const auto& exported = catalogue.LastExport())
    mine["lastExport"] = {{"file", exported->file}, {"gameId", exported->gameId}};
  else
    mine["lastExport"] = nullptr;
  return mine;
}

// Managers are looked up afresh on each call, and one that is not found simply leaves its keys
// out. A missing "openPopups" therefore means there is no PopupMgr, while an empty list means
// there is one with nothing open.
void DescribeGame(Json& state) {
  state["scene"] = eng::Engine::Current().ActiveScene().name();
  Json game;
  if (auto* screens = eng::Engine::Current().FindObjectOfType<Ubo::ScreenMgr>()) {
    // With a ScreenMgr but no active screen the key is still written, as "".
    game["activePage"] = screens->ActiveScreen() ? Ubo::ScreenIdName(screens->ActiveScreen()->ID()) : "";
    game["fading"] = screens->IsFading();
  }
  if (auto* popups = eng::Engine::Current().FindObjectOfType<PopupMgr>()) {
    // Made an array explicitly: a default Json value is null, and would stay null with no popup
    // open.
    Json open = Json::array();
    for (const Popup* p : popups->OpenedPopups()) open.push_back(PopupIdName(p->ID()));
    game["openPopups"] = std::move(open);
  }
  if (auto* settings = eng::Engine::Current().FindObjectOfType<SettingController>())
    game["settingsOpen"] = settings->IsShowing;
  game["settings"] = DescribeSettings();
  // The main page's chapter music: in the browser its file may still be on its way.
  if (auto* music = eng::Engine::Current().FindObjectOfType<MainBgmController>(); music && music->audioSource) {
    // The clip may be null, so the name falls back to "" and "arrived" to false.
    const eng::AudioClipPtr& clip = music->audioSource->Clip();
    game["music"] = {{"clip", clip ? clip->Name() : ""},
                     {"playing", music->audioSource->IsPlaying()},
                     {"waitingForFile", music->audioSource->source().IsWaiting()},
                     {"arrived", clip && clip->HasArrived()}};
  }
  if (auto* catalogue = eng::Engine::Current().FindObjectOfType<Gridlo::GridloMgr>()) {
    if (catalogue->ActiveChapter()) game["activeChapter"] = catalogue->ActiveChapter()->index;
    if (catalogue->ActiveStageInfo()) game["activeStage"] = catalogue->ActiveStageInfo()->uniqueKey;
    // An explicit object, so that without any record the dump shows {} and not null.
    Json progress = Json::object();
    // The game's stages, and the stage in play or left last when it comes from a source.
    std::vector<const JsonClass::StageInfo*> stages(catalogue->StageInfos().begin(), catalogue->StageInfos().end());
    if (catalogue->IsSourcedStage(catalogue->ActiveStageInfo())) stages.push_back(catalogue->ActiveStageInfo());
    for (const auto* stage : stages) {
      const SaveData* record = catalogue->GetSaveData(stage);
      // A stage without a record gets no key at all, which keeps it apart from a stage saved with
      // empty progress.
      if (!record) continue;
      progress[stage->uniqueKey] = DescribeRecord(*record);
    }
    // Adds the saved boards whose key has a stage prefix. A key already written by the loop above
    // is overwritten with the table's record, not listed twice.
    if (const Gridlo::SaveDataTable* boards = catalogue->SavedBoards())
      for (const auto& [key, record] : *boards)
        if (!Gridlo::StageKeyPrefix(key).empty()) progress[key] = DescribeRecord(record);
    game["savedProgress"] = std::move(progress);
    game["myPuzzles"] = DescribeMyPuzzles(*catalogue);
  }
  DescribeGallery(game);
  game["board"] = DescribeBoard();
  DescribeFlow(game);
  state["game"] = std::move(game);
}

}  // namespace

eng::GameDescription MakeGridloGame() {
  eng::GameDescription game;
  game.title = "Gridlo";
  game.organization = "gridlo";
  game.application = "gridlo";
  game.firstScene = kSplashSceneName;
  game.resourceMarker = std::string(GameFacts::kChapterFolder);
  game.configure = [](eng::Engine& engine, const eng::LaunchOptions& options) {
    // Without a cloud folder the player is simply not signed in.
    auto service = std::make_shared<eng::CloudFolderGamesService>(options.cloudDir);
    // The pump and GPGSMgr share this one service object, so what is pumped each frame is the
    // service the game asks.
    eng::PumpEachFrame(engine, service, options.headless ? eng::PumpTiming::SettledFirst : eng::PumpTiming::AsReady);
    GPGSMgr::Instance()->SetGamesService(service);
    // The phone's photos: the user's pictures folder unless the command line names one.
    auto photos = options.picturesDir.empty() ? std::make_shared<eng::PhotoGallery>()
                                              : std::make_shared<eng::PhotoGallery>(options.picturesDir);
    eng::PumpEachFrame(engine, photos);
    SetPhotoGallery(photos);
    // No advertising network runs on a desktop: the game's own adverts stand in.
    auto adverts = std::make_shared<eng::ScheduledAdvertService>(options.adverts);
    // One advert object has three users: the frame loop advances it, GoogleMobileAdsMgr asks it
    // for adverts, and it is set as the house advert schedule.
    eng::AdvanceEachFrame(engine, adverts);
    GoogleMobileAdsMgr::Instance()->SetAdvertService(adverts);
    SetHouseAdvertSchedule(adverts);
    SetStartStage(options.stage, options.unknownStageEndsTheRun);
    Gridlo::RegisterClueFont();
  };
  game.registerScenes = [](eng::Engine& engine) {
    engine.RegisterScene(kSplashSceneName, BuildSplashScene);
    engine.RegisterScene(kMainSceneName, BuildMainScene);
  };
  game.describeState = DescribeGame;
  // The two names are captured as copies because `game` is a local that is returned: a reference
  // to it would dangle when the launcher calls this.
  game.importFile = [organization = game.organization, application = game.application](const eng::LaunchOptions& options) {
    return Gridlo::RunImportCommand(options, organization, application);
  };
  return game;
}

}  // namespace scenes
