/*
 * Builds the window of a chapter on first need, keeps it by the chapter's name, and shows it with
 * its dots and keyboard focus. Choosing a stage notes whether it was completed and hides the list;
 * the next OnShowing compares that note with the stage's present state and plays a reveal if it
 * has changed. While the reveal runs, isPlayingAnimation holds back clicks, keys and Close. The
 * sequence's end clears the flag and chooses the stage that was asked for, if there is one.
 */
#include "game/ui/game_list_popup.h"

#include <algorithm>
#include <optional>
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
#include "game/ui/stage_list_focus.h"
#include "game/ui/stage_list_layout.h"

// --- showing and closing ---

void GameListPopup::OnShowing(const MaybeValues& inData) {
  // A reveal that completes a chapter fades this group to 0, so each opening has to restore it.
  canvasGroup->SetAlpha(1.0f);
  if (activeWindow) activeWindow->SetActive(false);
  if (activePageIconGroup) activePageIconGroup->SetActive(false);

  // The pointer form of any_cast gives null for a value of another type, so a missing or different
  // first element falls back to the active chapter instead of throwing.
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
  // One scroller serves the windows of all chapters. If the listener of the previous opening
  // stayed, a swipe would also move the dots of the chapter shown then.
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
  focused = nullptr;
  if (focusFrame) focusFrame->SetActive(false);
  const std::string* then = inData && inData->size() > 1 ? std::any_cast<std::string>(&(*inData)[1]) : nullptr;
  // Set before the reveal is started below, since the end of the reveal takes the key from here.
  // The reveal in turn has to start before the check of isPlayingAnimation, or the stage could be
  // chosen while its picture is still appearing.
  stageToChoose = then ? *then : std::string();
  UpdateCompleteButtonImage();
  // Without a reveal the list opens and then chooses; after one, the reveal's end does.
  if (!stageToChoose.empty() && !isPlayingAnimation)
    eng::Engine::Current().Invoke(animationDuration, [this] { ChooseStageByKey(std::exchange(stageToChoose, {})); },
                                  Lifetime());
}

// --- the keyboard's focus ---

std::vector<StageButton*> GameListPopup::FocusableButtons() const {
  std::vector<StageButton*> open;
  if (!activeWindow) return open;
  for (StageButton* button : activeWindow->GetComponentsInChildren<StageButton>(false))
    if (button->GetStageInfo() && button->button && button->button->interactable()) open.push_back(button);
  return open;
}

std::string GameListPopup::FocusedKey() const {
  return IsShowing() && focused && focused->GetStageInfo() ? focused->GetStageInfo()->uniqueKey : std::string();
}

void GameListPopup::MoveFocus(StageButton* button) {
  focused = button;
  if (focusFrame) {
    focusFrame->SetParent(&button->gameObject());
    focusFrame->transform().Place({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    focusFrame->SetActive(true);
  }
  // The page that holds it comes into view.
  const eng::Rect window = activeWindow->transform().ScreenBounds();
  // At least one page, so the width is never divided by zero. The button is measured from the
  // window's left edge, which cancels out the scroll position: in a window 1440 wide with 3 pages
  // a page is 480, and a centre at 1000 gives 2.08, so page 2. The clamp holds a centre beyond
  // either edge to the nearest page.
  const int pages = std::max(1, PageCount());
  const float pageWidth = window.width / static_cast<float>(pages);
  const float x = button->transform().ScreenBounds().center().x - window.x;
  const int page = std::clamp(static_cast<int>(x / pageWidth), 0, pages - 1);
  if (page == currentPage) return;
  // The listener from OnShowing waits for a release of the scroller; a move by key updates the
  // page and the dots itself.
  currentPage = page;
  pageScroller->GoToPage(page);
  if (activePageIconGroup)
    if (auto* dots = activePageIconGroup->GetComponent<PageIconGroup>()) dots->SetPage(page);
}

// The first key the player presses shows the focus on the first unsolved stage (the first
// stage when all are solved); later ones move it.
void GameListPopup::StepFocus(std::optional<StageListFocus::Step> step) {
  const std::vector<StageButton*> buttons = FocusableButtons();
  if (buttons.empty()) return;
  const auto at = std::find(buttons.begin(), buttons.end(), focused);
  // A focus that is null, or whose button is no longer among the focusable ones, has no place to
  // step from, so it starts afresh.
  if (at == buttons.end() || !step) {
    const auto unsolved = std::find_if(buttons.begin(), buttons.end(),
                                       [](const StageButton* b) { return !b->GetStageInfo()->completed; });
    MoveFocus(unsolved != buttons.end() ? *unsolved : buttons.front());
    return;
  }
  // Centres in the window's own space, so pages side by side read as one wide grid.
  const eng::Vec2 origin = activeWindow->transform().ScreenBounds().min();
  std::vector<eng::Vec2> centres;
  // Same order as the buttons, so the index that comes back picks from the buttons directly.
  for (const StageButton* button : buttons) centres.push_back(button->transform().ScreenBounds().center() - origin);
  const int to = StageListFocus::StepFocus(centres, static_cast<int>(at - buttons.begin()), *step);
  MoveFocus(buttons[static_cast<std::size_t>(to)]);
}

void GameListPopup::Update() {
  if (!IsShowing() || IsClosing() || isPlayingAnimation || !activeWindow) return;
  // A question asked over the list takes the keys.
  const auto& open = PopupMgr::Instance()->OpenedPopups();
  if (open.empty() || open.back() != this) return;
  using StageListFocus::Step;
  for (const eng::KeyEvent& e : eng::Engine::Current().input().keyEvents()) {
    if (!e.down) continue;
    const bool enter = e.key == eng::Key::Return || e.key == eng::Key::KeypadEnter;
    // A held Enter counts once; otherwise the press that shows the focus would go on to choose the
    // stage. Repeats of the arrows pass, so holding one keeps the focus moving.
    if (enter && e.repeat) continue;
    const std::optional<Step> step = e.key == eng::Key::Left    ? std::optional(Step::Left)
                                     : e.key == eng::Key::Right ? std::optional(Step::Right)
                                     : e.key == eng::Key::Up    ? std::optional(Step::Up)
                                     : e.key == eng::Key::Down  ? std::optional(Step::Down)
                                                                : std::nullopt;
    if (!enter && !step) continue;
    // Read anew for each event: with two arrow presses in one frame, the first shows the focus and
    // the second moves it.
    const bool shown = focused != nullptr;
    if (enter && shown) {
      StageButtonClickHandle(focused, focused->BigStage());
      // The choice hides the list or opens a question, so the frame's remaining keys are dropped.
      return;
    }
    StepFocus(shown ? step : std::nullopt);
  }
}

// Goes straight to ChooseStage, so the how-to stage is chosen here without the question about
// replaying. An empty or unknown key does nothing, which lets the end of a reveal call this in
// either case.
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
  // The next opening starts on the first page. Choosing a stage leaves currentPage alone, so the
  // player comes back to the page they left.
  currentPage = 0;
  PopupMgr::Instance()->Hide(ID(), false, Result(PopupResult::kClose));
}

PageIconGroup* GameListPopup::GetPageIconGroup(const std::string& key, int pageCount) {
  auto found = pageIconGroupDic.find(key);
  // The page count matters only when the dots are first made; later calls for the same key return
  // them as they are.
  if (found != pageIconGroupDic.end()) return found->second;
  PageIconGroup* dots = pageIconGroupTemplate.Instantiate(*pageIconGroupParent);
  dots->SetUp(pageCount);
  pageIconGroupDic.emplace(key, dots);
  return dots;
}

// --- building a chapter's window ---

eng::RectTransform* GameListPopup::WindowFor(JsonClass::Chapter& chapter) {
  // The name at index 0 is used whatever the language, so a change of language does not build a
  // second window. The dots use the same key; chapters must differ in this name or they would
  // share both.
  const std::string& key = chapter.name[0];
  auto found = windowDic.find(key);
  if (found != windowDic.end()) return found->second;
  eng::RectTransform* window = CreateWindow(chapter);
  windowDic.emplace(key, window);
  return window;
}

eng::GameObject* GameListPopup::CreatePage(eng::RectTransform& window, int index) {
  eng::GameObject* page = window.gameObject().CreateChild("Page");
  // Pages stand side by side: at a width of 480, page 2 starts at x = 960.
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
    // Placements follow the order of the stages, here and for the big stages below, so one index
    // serves both lists.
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
      // The answer may come after the list has closed, so its state is checked again before the
      // stage is chosen.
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
  // Noted before play, because only the difference from this value tells the next opening that the
  // stage was solved in between. The big stage's flag is set only when there is one, and is read
  // only then.
  beforeStageCompleted = stageButton->GetStageInfo()->completed;
  if (bigStageButton) beforeBigStageCompleted = bigStageButton->IsCompleted();
  // Made active before the list hides, so whoever receives kPlay finds the stage in place.
  Gridlo::GridloMgr::Instance()->SetActiveStageInfo(stageButton->GetStageInfo());
  PopupMgr::Instance()->Hide(ID(), false, Result(PopupResult::kPlay));
}

// Does the part of ChooseStage that the reveal needs, without a tap: it notes the first normal
// button of the first chapter and its completed state. Once the how-to has been played, or with no
// chapters, it leaves everything as it was.
void GameListPopup::HowToSetUp() {
  Gridlo::GridloMgr* catalogue = Gridlo::GridloMgr::Instance();
  if (StorageController::IsPlayedHowTo() || catalogue->ChapterCount() == 0) return;
  JsonClass::Chapter& first = catalogue->GetChapter(0);
  // Asked before WindowFor, which always leaves the key in the map. Only a window made here is
  // hidden; an existing one may be on show.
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
    // The reveal is now spent. Without this, each later opening would find false before and true
    // now, and play it again.
    beforeStageCompleted = true;
    if (auto* normal = dynamic_cast<NormalStageButton*>(playingStageButton))
      sequence.AppendCallback([normal] { normal->SetNameText(); });
  }
  if (bigNewlyComplete) {
    playingBigStageButton->FadeImage(sequence);
    beforeBigStageCompleted = true;
  }
  if (!stageNewlySolved && !bigNewlyComplete) {
    // Nothing to play: the empty sequence is dropped and isPlayingAnimation stays false, so
    // OnShowing schedules the requested choice itself.
    sequence.Kill();
    return;
  }
  isPlayingAnimation = true;
  const JsonClass::Chapter* chapter = Gridlo::GridloMgr::Instance()->ActiveChapter();
  // Reached only when something was newly solved, so opening the list of a chapter completed
  // earlier does not lead on to the chapter's page.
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
  // An empty catalogue leaves allComplete true, and no chapter to play is looked for.
  for (int i = 0; i < catalogue->ChapterCount(); ++i) allComplete = allComplete && catalogue->GetChapter(i).IsCompleted();
  // The chapter's own moment first; its next button leads on.
  const JsonClass::Chapter* done = catalogue->ActiveChapter();
  // Built before SetChapterToPlay, so it names the chapter just finished even if another becomes
  // active below. Without an active chapter the index is 0.
  const Values moment{std::any(Ubo::ChapterDone{done ? done->index : 0})};
  if (!allComplete) {
    catalogue->SetChapterToPlay();
    currentPage = 0;
  }
  Ubo::ShowPage(Ubo::ScreenId::ChapterComplete, moment);
}
