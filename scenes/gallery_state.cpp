#include "scenes/gallery_state.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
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
  nlohmann::ordered_json unlocked = nlohmann::ordered_json::array();
  for (const ClearListItem* item : gallery->clearListItems)
    if (item->GetChapter()) unlocked.push_back(item->IsCompleted());
  state["unlocked"] = std::move(unlocked);
  state["saveEnabled"] = showsChapter && page->SaveEnabled();
  state["downloadProcessing"] = page && page->DownloadProcessing();
  game["gallery"] = std::move(state);
}

}  // namespace scenes
