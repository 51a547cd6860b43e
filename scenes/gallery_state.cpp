#include "scenes/gallery_state.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "game/catalogue/gridlo_mgr.h"
#include "game/ui/gallery/clear_list_popup.h"

namespace scenes {

void DescribeGallery(nlohmann::ordered_json& game) {
  // The popup is switched off while closed; its state still answers.
  const auto galleries = eng::Engine::Current().FindObjectsOfType<ClearListPopup>(true);
  if (galleries.empty()) return;
  const ClearListPopup* gallery = galleries.front();
  nlohmann::ordered_json state;
  const ClearListPopupSecondPage* page = gallery->clearListPopupSecondPage;
  const bool showsChapter = gallery->ShowsChapter() && page && page->GetChapter();
  state["page"] = showsChapter ? "chapter" : "list";
  state["chapter"] = showsChapter ? nlohmann::ordered_json(page->GetChapter()->index) : nlohmann::ordered_json();
  // What the list shows when it opens: the chapters up to the first one not completed.
  nlohmann::ordered_json unlocked = nlohmann::ordered_json::array();
  if (auto* catalogue = eng::Engine::Current().FindObjectOfType<Gridlo::GridloMgr>()) {
    const int toPlay = catalogue->GetChapterIndexToPlay();
    for (int i = 0; i < catalogue->ChapterCount(); ++i) unlocked.push_back(i <= toPlay);
  }
  state["unlocked"] = std::move(unlocked);
  state["saveEnabled"] = showsChapter && page->SaveEnabled();
  state["downloadProcessing"] = page && page->DownloadProcessing();
  game["gallery"] = std::move(state);
}

}  // namespace scenes
