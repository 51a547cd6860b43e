#include "engine/widgets/image_widget.h"
#include "game/catalogue/gridlo_mgr.h"
#include "game/ui/effects/click_effect.h"
#include "game/ui/main_screen.h"
#include "scenes/flow_build.h"
#include "scenes/flow_scenes.h"

namespace scenes {
namespace {

// One tint per chapter map, in chapter order.
constexpr eng::Color kMapTints[] = {
    eng::Color::FromBytes(150, 206, 140), eng::Color::FromBytes(120, 180, 230), eng::Color::FromBytes(240, 190, 120),
    eng::Color::FromBytes(200, 160, 220), eng::Color::FromBytes(120, 200, 200), eng::Color::FromBytes(240, 150, 150),
    eng::Color::FromBytes(170, 190, 110), eng::Color::FromBytes(110, 140, 200), eng::Color::FromBytes(230, 170, 200),
    eng::Color::FromBytes(160, 150, 130), eng::Color::FromBytes(90, 100, 150),
};
static_assert(std::size(kMapTints) == Gridlo::GridloMgr::MAX_CHAPTER_COUNT);

eng::GameObject* BuildMap(eng::GameObject& parent, int index) {
  eng::GameObject* map = PlacedChild(parent, "ChapterMap_" + std::to_string(index), {0.5f, 0.6f}, {0, 0}, {440, 440});
  AddImage(*map, kMapTints[index])->SetRaycastTarget(false);
  // A few cells of a board as the map's landmarks.
  for (int i = 0; i < 5; ++i) {
    const float x = -160.0f + 80.0f * static_cast<float>(i);
    const float y = (i % 2 == 0 ? 60.0f : -40.0f) + 10.0f * static_cast<float>(index % 3);
    AddImage(*PlacedChild(*map, "MapCell", {0.5f, 0.5f}, {x, y}, {60, 60}), {1, 1, 1, 0.55f})->SetRaycastTarget(false);
  }
  AddText(*PlacedChild(*map, "ChapterNumber", {0.5f, 0}, {0, 60}, {400, 60}), std::to_string(index + 1), 44,
          palette::kAccentInk);
  map->SetActive(false);
  return map;
}

}  // namespace

Ubo::GameScreen* BuildMainPage(eng::GameObject& canvas) {
  auto* page = MakePage<Ubo::MainScreen>(canvas, Ubo::ScreenId::Main, palette::kPaper);
  eng::GameObject& root = page->gameObject();
  for (int i = 0; i < Gridlo::GridloMgr::MAX_CHAPTER_COUNT; ++i) page->mapObjects.push_back(BuildMap(root, i));
  page->chapterNameText =
      AddText(*PlacedChild(root, "MainChapterName", {0.5f, 0.89f}, {0, 0}, {440, 70}), "", 40, palette::kInk);

  page->clickToStartButton = &AddFlowButton(root, "ClickToStartButton", "main_tap_to_start", {0.5f, 0.24f}, {0, 0},
                                            {340, 90}, [page] { page->ClickToStartButton(); },
                                            {palette::kAccent, palette::kAccentInk, 34})
                                  ->gameObject();
  AddFlowButton(root, "MainListButton", "main_gallery", {0.5f, 0.1f}, {-110, 0}, {200, 70}, [page] { page->ListButton(); },
                {flow_palette::kSecondary, palette::kAccentInk, 26});
  AddFlowButton(root, "MainBackButton", "main_back", {0.5f, 0.1f}, {110, 0}, {200, 70}, [page] { page->BackButton(); },
                {flow_palette::kSoft, palette::kInk, 26});

  auto* burst = root.CreateChild("ClickEffect")->AddComponent<ClickEffect>();
  burst->transform().Stretch();
  eng::GameObject* blocker = FullChild(burst->gameObject(), "ClickBlocker");
  AddImage(*blocker, {0, 0, 0, 0});
  eng::GameObject* target = PlacedChild(burst->gameObject(), "ClickBurst", {0.5f, 0.5f}, {0, 0}, {60, 60});
  AddImage(*target, {1, 1, 1, 0.6f})->SetRaycastTarget(false);
  burst->target = &target->transform();
  burst->rayCastBlocker = blocker;
  page->clickEffect = burst;
  return page;
}

}  // namespace scenes
