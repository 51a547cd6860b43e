/*
 * Writes a snapshot of the screen flow into the game's JSON state. It looks up the live objects on
 * each call and keeps nothing between calls. Popup and daily sections are left out when their
 * source is not found, so a reader must allow for missing keys, while advert, toast and
 * chapterMoment are written without such a condition.
 */
#include "scenes/flow_state.h"

#include "engine/core/engine.h"
#include "engine/widgets/toast.h"
#include "game/app/popup_mgr.h"
#include "game/catalogue/gridlo_mgr.h"
#include "game/ui/endless_popup.h"
#include "game/support/google_mobile_ads_mgr.h"
#include "game/ui/chapter_complete_screen.h"
#include "game/ui/confirm_popup.h"
#include "game/ui/game_list_popup.h"
#include "game/ui/how_to_popup.h"

namespace scenes {

void DescribeFlow(nlohmann::ordered_json& game) {
  if (auto* popups = eng::Engine::Current().FindObjectOfType<PopupMgr>()) {
    // The cast gives null both for a popup that was not found and for one of another type, and the
    // section is then skipped.
    if (const auto* howTo = dynamic_cast<const HowToPopup*>(popups->GetPopupById(PopupId::HowTo)))
      game["howTo"] = {{"showing", howTo->IsShowing()}, {"page", howTo->CurrentPage()}, {"advice", howTo->Advice()}};
    // The kind is reported only while the question is showing, so a closed popup does not pass on
    // the kind of its last question.
    if (const auto* confirm = dynamic_cast<const ConfirmPopup*>(popups->GetPopupById(PopupId::Confirm)))
      game["confirm"] = {{"showing", confirm->IsShowing()}, {"kind", confirm->IsShowing() ? confirm->Kind() : ""}};
    // Side and difficulty are reported even while the popup is closed.
    if (const auto* endless = dynamic_cast<const EndlessPopup*>(popups->GetPopupById(PopupId::Endless))) {
      game["endless"] = {{"showing", endless->IsShowing()}, {"side", endless->Side()},
                         {"difficulty", endless->Difficulty()}};
    }
    if (const auto* list = dynamic_cast<const GameListPopup*>(popups->GetPopupById(PopupId::GameList)))
      game["stageList"] = {{"currentPage", list->CurrentPage()},
                           {"pageCount", list->PageCount()},
                           {"animating", list->IsPlayingAnimation()},
                           {"focused", list->FocusedKey()}};
  }
  const GoogleMobileAdsMgr* adverts = GoogleMobileAdsMgr::Instance();
  game["advert"] = {{"ready", adverts->IsReady()},
                    {"showing", adverts->IsShowing()},
                    {"completed", adverts->CompletedCount()}};
  game["toast"] = eng::Toast::CurrentMessage();
  const Gridlo::GridloMgr* catalogue = Gridlo::GridloMgr::Find();
  // Two steps can fail here: there may be no catalogue, or a catalogue without a daily source.
  // Either one leaves out the daily section.
  if (const Gridlo::DailyStageSource* daily = catalogue ? catalogue->Daily() : nullptr) {
    game["daily"] = {{"key", daily->TodayKey()},
                     {"streak", daily->ShownStreak()},
                     {"best", daily->BestStreak()},
                     {"solvedToday", daily->SolvedToday()}};
  }
  // The completed chapter whose moment the chapter page shows, -1 while it shows a cover.
  const auto* chapterPage = eng::Engine::Current().FindObjectOfType<Ubo::ChapterCompleteScreen>();
  // Also -1 when no chapter page is found, so the key is present either way.
  game["chapterMoment"] = chapterPage ? chapterPage->DoneChapter() : -1;
}

}  // namespace scenes
