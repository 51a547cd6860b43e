/*
 * Builds the main page's widgets, wires its buttons to the page's methods and stores in the page's
 * fields the objects it must change later. Chapter covers and the streak badge are created hidden,
 * and nothing here shows them. The click effect is created last, after all the other children.
 */
#include "engine/widgets/image_widget.h"
#include "engine/widgets/raw_image.h"
#include "engine/core/engine.h"
#include "game/catalogue/gridlo_mgr.h"
#include "game/start/my_puzzle_importer.h"
#include "game/ui/effects/click_effect.h"
#include "game/ui/main_screen.h"
#include "scenes/flow_build.h"
#include "scenes/flow_scenes.h"
#include "scenes/kit.h"

namespace scenes {
namespace {

// The active chapter's cover; the page gives it its picture when it is first shown.
eng::GameObject* BuildMap(eng::GameObject& parent, int index) {
  eng::GameObject* map = PlacedChild(parent, "ChapterMap_" + std::to_string(index), {0.5f, 0.6f}, {0, 0}, {380, 380});
  kit::AddSprite(*map, "frame", palette::kPanel)->SetRaycastTarget(false);
  // The picture is 352 wide in a frame of 380, which leaves a rim of 14 on each side. Neither
  // takes touches.
  PlacedChild(*map, "ChapterCover", {0.5f, 0.5f}, {0, 0}, {352, 352})->AddComponent<eng::RawImage>()->SetRaycastTarget(false);
  map->SetActive(false);
  return map;
}

// Puzzles made on the spot: a random one of the player's choice, and the day's own, whose
// badge counts the days in a row it was solved.
void BuildMadePuzzleButtons(eng::GameObject& root, Ubo::MainScreen& page) {
  // The lambdas capture the page by reference, which refers to the component itself and not to
  // this function's parameter, so they stay valid after the return. The two buttons sit 220 apart
  // and are 200 wide, leaving a gap of 20.
  AddFlowButton(root, "EndlessButton", "main_endless", {0.5f, 0.245f}, {-110, 0}, {200, 64},
                [&page] { page.EndlessButton(); }, {flow_palette::kSecondary, palette::kAccentInk, 24, "all_inclusive"});
  eng::Button* daily = AddFlowButton(root, "DailyButton", "main_daily", {0.5f, 0.245f}, {110, 0}, {200, 64},
                                     [&page] { page.DailyButton(); },
                                     {flow_palette::kSecondary, palette::kAccentInk, 24, "today"});
  // A child of the daily button, so it moves and hides with it. The badge face and the number
  // ignore touches, so a press on them is not taken from the button.
  eng::GameObject* badge = PlacedChild(daily->gameObject(), "DailyStreakBadge", {1, 1}, {-10, 12}, {62, 34});
  kit::AddSprite(*badge, "face_round", palette::kAccent)->SetRaycastTarget(false);
  // The 22 wide icon is moved left to cover -25 to -3 from the badge's middle, making room for the
  // number, which is moved right by 10.
  kit::AddIcon(*badge, "whatshot", palette::kAccentInk, 22)->transform().SetAnchoredPosition({-14, 0});
  page.dailyStreakText = AddText(*PlacedChild(*badge, "DailyStreakText", {0.5f, 0.5f}, {10, 0}, {34, 30}), "0", 20,
                                 palette::kAccentInk);
  page.dailyStreakText->SetRaycastTarget(false);
  page.dailyStreakBadge = badge;
  badge->SetActive(false);
}

}  // namespace

Ubo::GameScreen* BuildMainPage(eng::GameObject& canvas) {
  // The page component lives on the root object and the buttons are its descendants, which is why
  // their callbacks can hold a plain pointer to it.
  auto* page = MakePage<Ubo::MainScreen>(canvas, Ubo::ScreenId::Main, palette::kPaper);
  eng::GameObject& root = page->gameObject();
  // Pushed in index order, so mapObjects[i] is the object named ChapterMap_i.
  for (int i = 0; i < Gridlo::GridloMgr::MAX_CHAPTER_COUNT; ++i) page->mapObjects.push_back(BuildMap(root, i));
  page->chapterNameText =
      AddText(*PlacedChild(root, "MainChapterName", {0.5f, 0.89f}, {0, 0}, {440, 70}), "", 40, palette::kInk);

  page->chapterProgressText = AddText(*PlacedChild(root, "MainChapterProgress", {0.5f, 0.83f}, {0, 0}, {440, 40}), "", 26,
                                      flow_palette::kMuted);
  // Shown while the stage played last waits half done.
  page->continueButton = &AddFlowButton(root, "MainContinueButton", "main_continue", {0.5f, 0.165f}, {0, 0}, {300, 64},
                                        [page] { page->ContinueButton(); },
                                        {flow_palette::kSecondary, palette::kAccentInk, 26, "play_arrow"})
                               ->gameObject();
  page->clickToStartButton = &AddFlowButton(root, "ClickToStartButton", "main_tap_to_start", {0.5f, 0.345f}, {0, 0},
                                            {380, 82}, [page] { page->ClickToStartButton(); },
                                            {palette::kAccent, palette::kAccentInk, 32, "touch_app"})
                                  ->gameObject();
  BuildMadePuzzleButtons(root, *page);
  // A puzzle of the player's own from a game ID on the clipboard; files are dropped on the
  // window.
  AddFlowButton(root, "ImportButton", "my_import", {1, 1}, {-196, -44}, {184, 56},
                [] {
                  // Looked up at each press, not while building, so the importer need not exist
                  // yet when the page is made. Without one the press does nothing.
                  if (auto* importer = eng::Engine::Current().FindObjectOfType<Gridlo::MyPuzzleImporter>())
                    importer->PasteFromClipboard();
                },
                {flow_palette::kSoft, palette::kInk, 20, "content_paste"});
  AddFlowButton(root, "MainListButton", "main_gallery", {0.5f, 0.075f}, {-110, 0}, {200, 70}, [page] { page->ListButton(); },
                {flow_palette::kSecondary, palette::kAccentInk, 24, "collections"});
  AddFlowButton(root, "MainBackButton", "main_back", {0.5f, 0.075f}, {110, 0}, {200, 70}, [page] { page->BackButton(); },
                {flow_palette::kSoft, palette::kInk, 24, "logout"});

  auto* burst = root.CreateChild("ClickEffect")->AddComponent<ClickEffect>();
  burst->transform().Stretch();
  // Fully transparent but still a raycast target, unlike the burst below it: while active it
  // catches presses meant for the page.
  eng::GameObject* blocker = FullChild(burst->gameObject(), "ClickBlocker");
  AddImage(*blocker, {0, 0, 0, 0});
  eng::GameObject* target = PlacedChild(burst->gameObject(), "ClickBurst", {0.5f, 0.5f}, {0, 0}, {60, 60});
  kit::AddSprite(*target, "ring", {1, 1, 1, 0.8f})->SetRaycastTarget(false);
  // The effect needs both its target and its blocker, so they are set before the page is given the
  // effect.
  burst->target = &target->transform();
  burst->rayCastBlocker = blocker;
  page->clickEffect = burst;
  return page;
}

}  // namespace scenes
