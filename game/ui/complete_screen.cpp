/*
 * Shows the picture and name of the solved stage and settles, at that moment, where its buttons
 * lead. `OnRewind` fills `nextStageKey` and `madeStage`; the next and list buttons and the Enter
 * key only read them, so they act on the stage that was active at the showing. An empty
 * `nextStageKey` means there is no next stage. Both ways out do nothing until the page is settled.
 */
#include "game/ui/complete_screen.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/platform/clipboard.h"
#include "engine/widgets/toast.h"
#include "game/catalogue/flag_bytes.h"
#include "game/catalogue/puzzle_export.h"
#include "game/catalogue/endless_stage_keys.h"
#include "game/catalogue/gridlo_mgr.h"
#include "game/sound/sound_mgr.h"
#include "game/support/localized_text.h"
#include "game/support/localization_mgr.h"
#include "game/ui/page_flow.h"
#include "game/ui/stage_navigation.h"

#include "engine/widgets/raw_image.h"

namespace Ubo {

eng::Vec2 CompleteScreen::ImageSize(int width, int height) {
  // The longer side becomes 280 and the other keeps the proportion: 20 by 10 cells give 280 by
  // 140. The 1 in the maximum keeps a size of 0 by 0 from dividing by zero.
  const float longer = static_cast<float>(std::max({width, height, 1}));
  return {BASIC_IMAGE_SIZE * static_cast<float>(width) / longer,
          BASIC_IMAGE_SIZE * static_cast<float>(height) / longer};
}

void CompleteScreen::OnInitialized() { Utility::FontSetting(*nameText); }

void CompleteScreen::OnRewind(const MaybeValues& /*objects*/) {
  PlayEffect(Efx::kStageClear);
  Gridlo::GridloMgr* catalogue = Gridlo::GridloMgr::Instance();
  const JsonClass::StageInfo* stage = catalogue->ActiveStageInfo();
  if (!stage) return;
  const auto language = static_cast<std::size_t>(Utility::GetLanguage());
  const JsonClass::Chapter* chapter = catalogue->ActiveChapter();
  const JsonClass::BigStage* big = chapter ? StageNavigation::BigStageOf(*chapter, stage->uniqueKey) : nullptr;
  if (big && big->IsCompleted()) {
    // The last panel: the whole picture its panels make.
    std::shared_ptr<eng::Texture> joined = catalogue->GetStageTexture(*big);
    // Without a joined texture the image becomes a square of 280 by 280.
    completeImage->transform().SetSize(joined ? ImageSize(joined->Width(), joined->Height()) : ImageSize(1, 1));
    completeImage->SetTexture(joined);
    nameText->SetText(big->name[language]);
  } else {
    completeImage->transform().SetSize(ImageSize(stage->width, stage->height));
    completeImage->SetTexture(catalogue->GetStageTexture(*stage));
    nameText->SetText(stage->name[language]);
  }
  // Both tests have to hold: a sourced stage whose key is not that of a made puzzle takes the
  // chapter path below.
  madeStage = catalogue->IsSourcedStage(stage) && Gridlo::IsMadePuzzleKey(stage->uniqueKey);
  if (listLabel) {
    listLabel->key = madeStage ? "complete_to_main" : "complete_to_list";
    listLabel->OnEnable();
  }
  if (madeStage) {
    // A key that does not parse as a random one, as with the daily puzzle, leaves `request`
    // without a value: the loop is skipped, the key stays empty and the next button is hidden.
    auto request = Gridlo::ParseRandomStageKey(stage->uniqueKey);
    nextStageKey.clear();
    // Never the puzzle just solved, which a run under a fixed --seed could deal again.
    for (int tries = 0; request && tries < 4 && (nextStageKey.empty() || nextStageKey == stage->uniqueKey); ++tries) {
      // Each try takes a fresh seed at the same size and difficulty. The first key that differs
      // ends the loop; after four equal ones the last stands.
      nextStageKey = Gridlo::RandomStageKey(
          {request.value().width, request.value().height, request.value().difficulty, Gridlo::FreshRandomSeed()});
    }
    if (nextButton) nextButton->SetActive(!nextStageKey.empty());
    return;
  }
  const JsonClass::StageInfo* next = chapter ? StageNavigation::NextOpenStage(*chapter, *stage) : nullptr;
  // Only the key is kept, as a copy, because the main page is given the stage by its key.
  nextStageKey = next ? next->uniqueKey : std::string();
  if (nextButton) nextButton->SetActive(next != nullptr);
}

void CompleteScreen::NextStageButton() {
  if (nextStageKey.empty() || !IsSettled(*this)) return;
  PlayEffect(Efx::kForward);
  if (madeStage) {
    Gridlo::GridloMgr* catalogue = Gridlo::GridloMgr::Instance();
    // If the key yields no stage, the active stage is left alone and the page stays.
    if (auto next = catalogue->FindStage(nextStageKey)) {
      catalogue->SetActiveStageInfo(next.value());
      ShowPage(ScreenId::Play);
    }
    return;
  }
  // The true opens the stage list and the key tells it which stage to go on to.
  ShowPage(ScreenId::Main, Values{std::any(true), std::any(nextStageKey)});
}

void CompleteScreen::Update() {
  for (const eng::KeyEvent& e : eng::Engine::Current().input().keyEvents()) {
    // Releases and repeats are passed over, so holding Enter down counts as one press.
    if (!e.down || e.repeat || (e.key != eng::Key::Return && e.key != eng::Key::KeypadEnter)) continue;
    if (!IsSettled(*this)) return;
    if (nextStageKey.empty()) GoToListButton();
    else NextStageButton();
    // The first Enter ends the loop, so two presses in one frame cannot leave the page twice.
    return;
  }
}

void CompleteScreen::ExportButton() {
  auto* catalogue = Gridlo::GridloMgr::Instance();
  const JsonClass::StageInfo* stage = catalogue ? catalogue->ActiveStageInfo() : nullptr;
  if (!stage) return;
  Gridlo::ColorGrid solution;
  catalogue->GetActiveStageColor(solution);
  // The title is the first name whatever the language shown, so the exported puzzle is titled the
  // same in each.
  const std::string& title = stage->name[0];
  const Gridlo::PuzzleExport exported = Gridlo::ExportPuzzle(title, solution);
  (void)eng::Clipboard::SetText(exported.gameId);
  // A text missing from the localization falls back to the English one given.
  const auto say = [](const char* key, const char* english) {
    std::optional<std::string> text = LocalizationMgr::Instance()->GetLocalizedData(key);
    return text ? *text : std::string(english);
  };
  // The clipboard does not depend on the file: the game ID goes there first, and a failed write
  // only changes the opening line of the message.
  auto file = Gridlo::WriteExport(Utility::ApplicationPath() / "Exports", title, stage->uniqueKey, exported);
  // An empty path notes that no file was written.
  catalogue->NoteExport(file ? file.value().string() : std::string(), exported.gameId);
  const std::string where = file ? say("my_exported", "Saved as") + " " + file.value().filename().string()
                                 : say("my_export_failed", "The file could not be saved") + ": " + file.error().message;
  eng::Toast::Show(where + "\n" + say("my_copied", "Game ID copied") + ": " + exported.gameId, eng::ToastDuration::Long);
}

void CompleteScreen::GoToListButton() {
  if (!IsSettled(*this)) return;
  PlayEffect(Efx::kForward);
  // A made puzzle is in no list: back to the main page, where its buttons are.
  ShowPage(ScreenId::Main, madeStage ? MaybeValues() : Values{std::any(true)});
}

}  // namespace Ubo
