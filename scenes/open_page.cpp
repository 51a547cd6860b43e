/*
 * Builds the opening page: a title, a small emblem made of coloured cells and one play button. The
 * button's handler keeps the page pointer and forwards the click to PlayButton().
 */
#include "engine/widgets/image_widget.h"
#include "game/ui/open_screen.h"
#include "scenes/flow_build.h"
#include "scenes/flow_scenes.h"

namespace scenes {

Ubo::GameScreen* BuildOpenPage(eng::GameObject& canvas) {
  auto* page = MakePage<Ubo::OpenScreen>(canvas, Ubo::ScreenId::Open, palette::kSky);
  eng::GameObject& root = page->gameObject();
  AddText(*PlacedChild(root, "OpenTitle", {0.5f, 0.68f}, {0, 0}, {480, 120}), "Gridlo", 96, palette::kAccentInk);
  // A small picture puzzle as the emblem: a 3 x 3 heart of cells.
  eng::GameObject* emblem = PlacedChild(root, "OpenEmblem", {0.5f, 0.48f}, {0, 0}, {150, 150});
  // Rows run from top to bottom, because y is subtracted in the offset below.
  constexpr bool kHeart[3][3] = {{true, false, true}, {true, true, true}, {false, true, false}};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) {
      // Offsets count from the emblem's top left corner. Column 2 of row 1 gives 25 + 100 = 125
      // across and -25 - 50 = -75 down. Cells of 46 on a step of 50 leave gaps of 4.
      eng::GameObject* cell = PlacedChild(*emblem, "EmblemCell", {0, 1}, {25.0f + 50.0f * static_cast<float>(x), -25.0f - 50.0f * static_cast<float>(y)}, {46, 46});
      AddImage(*cell, kHeart[y][x] ? palette::kAccent : flow_palette::kSoft)->SetRaycastTarget(false);
    }
  AddFlowButton(root, "OpenPlayButton", "open_play", {0.5f, 0.22f}, {0, 0}, {260, 84}, [page] { page->PlayButton(); },
                {palette::kAccent, palette::kAccentInk, 34, "play_arrow"});
  return page;
}

}  // namespace scenes
