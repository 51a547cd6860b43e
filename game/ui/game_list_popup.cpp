#include "game/ui/game_list_popup.h"

#include <utility>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "game/app/popup_mgr.h"
#include "game/app/popup_results.h"
#include "game/app/screen_mgr.h"
#include "game/catalogue/gridlo_mgr.h"
#include "game/catalogue/storage_controller.h"
#include "game/sound/sound_mgr.h"
#include "game/ui/chapter_complete_screen.h"
#include "game/ui/confirm_popup.h"
#include "game/ui/group_fade.h"
#include "game/ui/page_flow.h"
#include "game/ui/stage_list_layout.h"

// --- showing and closing ---

void GameListPopup::OnShowing(const MaybeValues& inData) {
  canvasGroup->SetAlpha(1.0f);
  if (activeWindow) activeWindow->SetActive(false);
  if (activePageIconGroup) activePageIconGroup->SetActive(false);

  JsonClass::Chapter* const* given =
      inData && !inData->empty() ? std::any_cast<JsonClass::Chapter*>(&inData->front()) : nullptr;
  JsonClass::Chapter* chapter = given ? *given : Gridlo::GridloMgr::Instance()->ActiveChapter();
  if (!chapter) {
    eng::Log::Error("[GameListPopup] No chapter to list");
    return;
  }
  eng::RectTransform* window = WindowFor(*chapter);
  window->gameObject().SetActive(true);
  pageScroller->SetUp(*window, currentPage);
  currentPage = pageScroller->currentPage();

  PageIconGroup* dots = GetPageIconGroup(chapter->name[0], pageScroller->pageCount());
  pageScroller->onRelease().RemoveListener(scrollerListener);
  scrollerListener = pageScroller->onRelease().AddListener([this, dots](int page) {
    dots->SetPage(page);
    currentPage = page;
  });
  dots->SetPage(pageScroller->currentPage());

  activeWindow = &window->gameObject();
  activePageIconGroup = &dots->gameObject();
  activeWindow->SetActive(true);
  activePageIconGroup->SetActive(true);
  const std::string* then = inData && inData->size() > 1 ? std::any_cast<std::string>(&(*inData)[1]) : nullptr;
  stageToChoose = then ? *then : std::string();
  UpdateCompleteButtonImage();
  // Without a reveal the list opens and then chooses; after one, the reveal's end does.
  if (!stageToChoose.empty() && !isPlayingAnimation)
    eng::Engine::Current().Invoke(animationDuration, [this] { ChooseStageByKey(std::exchange(stageToChoose, {})); },
                                  Lifetime());
}

void GameListPopup::ChooseStageByKey(const std::string& key) {
  if (key.empty() || !activeWindow || !IsShowing() || IsClosing()) return;
  for (StageButton* button : activeWindow->GetComponentsInChildren<StageButton>(true)) {
    if (!button->GetStageInfo() || button->GetStageInfo()->uniqueKey != key) continue;
    ChooseStage(button, button->BigStage());
    return;
  }
}

int GameListPopup::PageCount() const { return pageScroller ? pageScroller->pageCount() : 0; }

void GameListPopup::Close() {
  if (isPlayingAnimation || IsClosing()) return;
  PlayEffect(Efx::kBack);
  currentPage = 0;
  PopupMgr::Instance()->Hide(ID(), false, Result(PopupResult::kClose));
}

PageIconGroup* GameListPopup::GetPageIconGroup(const std::string& key, int pageCount) {
  auto found = pageIconGroupDic.find(key);
  if (found != pageIconGroupDic.end()) return found->second;
  PageIconGroup* dots = pageIconGroupTemplate.Instantiate(*pageIconGroupParent);
  dots->SetUp(pageCount);
  pageIconGroupDic.emplace(key, dots);
  return dots;
}

// --- building a chapter's window ---

eng::RectTransform* GameListPopup::WindowFor(JsonClass::Chapter& chapter) {
  const std::string& key = chapter.name[0];
  auto found = windowDic.find(key);
  if (found != windowDic.end()) return found->second;
  eng::RectTransform* window = CreateWindow(chapter);
  windowDic.emplace(key, window);
  return window;
}

eng::GameObject* GameListPopup::CreatePage(eng::RectTransform& window, int index) {
  eng::GameObject* page = window.gameObject().CreateChild("Page");
  page->transform().Place({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {pageSize.x * static_cast<float>(index), 0}, pageSize);
  return page;
}

eng::RectTransform* GameListPopup::CreateWindow(JsonClass::Chapter& chapter) {
  eng::RectTransform* window = contentWindowTemplate.Instantiate(viewPortRT->gameObject());
  std::vector<StageListLayout::BigStageShape> shapes;
  for (const JsonClass::BigStage& big : chapter.bigStages) shapes.push_back(BigStageButton::ShapeOf(big));
  const StageListLayout::PageLayout layout = StageListLayout::Arrange(
      static_cast<int>(chapter.normalStages.size()), shapes, pageSize.x, pageSize.y);

  std::vector<eng::GameObject*> pages;
  for (int i = 0; i < layout.pageCount; ++i) pages.push_back(CreatePage(*window, i));
  window->SetSize({pageSize.x * static_cast<float>(layout.pageCount), pageSize.y});

  auto onClick = [this](StageButton* stage, BigStageButton* big) { StageButtonClickHandle(stage, big); };
  for (std::size_t i = 0; i < chapter.normalStages.size(); ++i) {
    const StageListLayout::Placement& place = layout.normal[i];
    NormalStageButton* button = normalStageButtonTemplate.Instantiate(*pages[static_cast<std::size_t>(place.page)]);
    button->SetUp(&chapter.normalStages[i], nullptr);
    button->ButtonClickHandler = onClick;
    button->SetAnchoredPosition(place.position);
  }
  for (std::size_t i = 0; i < chapter.bigStages.size(); ++i) {
    const StageListLayout::Placement& place = layout.big[i];
    BigStageButton* button = bigStageButtonTemplate.Instantiate(*pages[static_cast<std::size_t>(place.page)]);
    button->SetUp(&chapter.bigStages[i], place.position, place.size, onClick);
  }
  return window;
}

// --- choosing ---

void GameListPopup::StageButtonClickHandle(StageButton* stageButton, BigStageButton* bigStageButton) {
  if (isPlayingAnimation || IsClosing() || !stageButton || !stageButton->GetStageInfo()) return;
  // The how-to stage plays the whole tutorial: the player is asked before it starts over.
  if (stageButton->GetStageInfo()->uniqueKey == Gridlo::GridloMgr::HOW_TO_STAGE_KEY) {
    ConfirmPopup::Ask(ConfirmPopup::REPLAY_TUTORIAL, [this, stageButton, bigStageButton] {
      if (IsShowing() && !IsClosing()) ChooseStage(stageButton, bigStageButton);
    });
    return;
  }
  ChooseStage(stageButton, bigStageButton);
}

void GameListPopup::ChooseStage(StageButton* stageButton, BigStageButton* bigStageButton) {
  PlayEffect(Efx::kForward);
  playingStageButton = stageButton;
  playingBigStageButton = bigStageButton;
  beforeStageCompleted = stageButton->GetStageInfo()->completed;
  if (bigStageButton) beforeBigStageCompleted = bigStageButton->IsCompleted();
  Gridlo::GridloMgr::Instance()->SetActiveStageInfo(stageButton->GetStageInfo());
  PopupMgr::Instance()->Hide(ID(), false, Result(PopupResult::kPlay));
}

void GameListPopup::HowToSetUp() {
  Gridlo::GridloMgr* catalogue = Gridlo::GridloMgr::Instance();
  if (StorageController::IsPlayedHowTo() || catalogue->ChapterCount() == 0) return;
  JsonClass::Chapter& first = catalogue->GetChapter(0);
  const bool built = !windowDic.contains(first.name[0]);
  eng::RectTransform* window = WindowFor(first);
  // Built for later; the list shows it when it opens.
  if (built) window->gameObject().SetActive(false);
  auto buttons = window->gameObject().GetComponentsInChildren<NormalStageButton>(true);
  if (buttons.empty()) return;
  playingStageButton = buttons.front();
  playingBigStageButton = nullptr;
  beforeStageCompleted = playingStageButton->GetStageInfo()->completed;
}

// --- the reveal ---

void GameListPopup::UpdateCompleteButtonImage() {
  if (!playingStageButton) return;
  const bool stageNewlySolved = !beforeStageCompleted && playingStageButton->GetStageInfo()->completed;
  const bool bigNewlyComplete =
      playingBigStageButton && !beforeBigStageCompleted && playingBigStageButton->IsCompleted();
  playingStageButton->UpdateSaveMark();

  eng::Sequence sequence = eng::Tweens::NewSequence();
  if (stageNewlySolved) {
    playingStageButton->FadeImage(sequence);
    beforeStageCompleted = true;
    if (auto* normal = dynamic_cast<NormalStageButton*>(playingStageButton))
      sequence.AppendCallback([normal] { normal->SetNameText(); });
  }
  if (bigNewlyComplete) {
    playingBigStageButton->FadeImage(sequence);
    beforeBigStageCompleted = true;
  }
  if (!stageNewlySolved && !bigNewlyComplete) {
    sequence.Kill();
    return;
  }
  isPlayingAnimation = true;
  const JsonClass::Chapter* chapter = Gridlo::GridloMgr::Instance()->ActiveChapter();
  if (chapter && chapter->IsCompleted()) {
    sequence.Append(Ubo::FadeGroup(*canvasGroup, 0.0f, 1.0f)).AppendCallback([this] { ShowNextChapterPage(); });
  }
  sequence.OnComplete([this] {
    isPlayingAnimation = false;
    ChooseStageByKey(std::exchange(stageToChoose, {}));
  }).SetTarget(Lifetime());
}

void GameListPopup::ShowNextChapterPage() {
  Gridlo::GridloMgr* catalogue = Gridlo::GridloMgr::Instance();
  stageToChoose.clear();  // the chapter's own moment comes first
  PopupMgr::Instance()->Hide(ID(), true, std::nullopt);
  // All clear once every chapter is complete, whatever their count; otherwise the first
  // chapter still open comes next.
  bool allComplete = true;
  for (int i = 0; i < catalogue->ChapterCount(); ++i) allComplete = allComplete && catalogue->GetChapter(i).IsCompleted();
  // The chapter's own moment first; its next button leads on.
  const JsonClass::Chapter* done = catalogue->ActiveChapter();
  const Values moment{std::any(Ubo::ChapterDone{done ? done->index : 0})};
  if (!allComplete) {
    catalogue->SetChapterToPlay();
    currentPage = 0;
  }
  Ubo::ShowPage(Ubo::ScreenId::ChapterComplete, moment);
}
