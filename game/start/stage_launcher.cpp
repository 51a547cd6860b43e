/*
 * Looks a stage key up in the catalogue, makes the stage and its chapter active and shows the play
 * page. An empty key leaves start-up untouched.
 */
#include "game/start/stage_launcher.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/widgets/toast.h"
#include "game/app/screen_mgr.h"
#include "game/catalogue/gridlo_mgr.h"

namespace Gridlo {
namespace {

// Compares addresses, not keys: the pointer must lead to the element inside a chapter's own lists,
// and a copy with equal contents would give null.
JsonClass::Chapter* ChapterHolding(GridloMgr& mgr, const JsonClass::StageInfo* stage) {
  for (int i = 0; i < mgr.ChapterCount(); ++i) {
    JsonClass::Chapter& chapter = mgr.GetChapter(i);
    for (const auto& normal : chapter.normalStages)
      if (&normal == stage) return &chapter;
    for (const auto& big : chapter.bigStages)
      for (const auto& panel : big.stageInfos)
        if (&panel == stage) return &chapter;
  }
  return nullptr;
}

}  // namespace

void StageLauncher::Start() {
  if (stageKey.empty()) return;
  GridloMgr* mgr = GridloMgr::Instance();
  // An earlier content fault or quit request takes precedence; going on could add a misleading
  // error and ask for another exit code.
  if (!mgr || !mgr->ContentError().empty() || eng::Engine::Current().quitRequested()) return;
  auto found = mgr->FindStage(stageKey);
  if (!found) {
    const std::string why = "--stage " + stageKey + ": " + found.error().message;
    if (!unknownKeyEndsTheRun) {
      eng::Log::Warning("Page address: ignored: " + why);
      eng::Toast::Show("Ignored in the page address:\n" + why, eng::ToastDuration::Long);
      return;
    }
    eng::Log::Error(why);
    eng::Engine::Current().Quit(kUnknownStageExitCode);
    return;
  }
  JsonClass::StageInfo* stage = found.value();
  mgr->SetActiveStageInfo(stage);
  // A stage that no chapter holds still opens, with the active chapter left as it was.
  if (JsonClass::Chapter* chapter = ChapterHolding(*mgr, stage)) mgr->SetActiveChapter(chapter);
  Ubo::ScreenMgr::Instance()->ShowScreenById(Ubo::ScreenId::Play, true, std::nullopt, false, 0.0f);
}

}  // namespace Gridlo
