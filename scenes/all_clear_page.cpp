/*
 * Builds the all-clear page: four empty, fully transparent text lines, a tap area that finishes
 * the fade, and a play button with a glow. The line container, glow and button group are handed to
 * the screen object.
 */
#include "game/ui/all_clear_screen.h"
#include "scenes/flow_build.h"
#include "scenes/flow_scenes.h"

namespace scenes {

Ubo::GameScreen* BuildAllClearPage(eng::GameObject& canvas) {
  auto* page = MakePage<Ubo::AllClearScreen>(canvas, Ubo::ScreenId::AllClear, palette::kNight);
  eng::GameObject& root = page->gameObject();
  eng::GameObject* lines = PlacedChild(root, "AllClearLines", {0.5f, 0.62f}, {0, 0}, {480, 420});
  // The offsets run -50, -150, -250 and -350 from the container's top edge; the first line is set
  // larger than the rest.
  for (int i = 0; i < 4; ++i)
    AddText(*PlacedChild(*lines, "AllClearLine_" + std::to_string(i), {0.5f, 1}, {0, -50.0f - 100.0f * static_cast<float>(i)}, {510, 90}),
            "", i == 0 ? 40 : 25, flow_palette::kMoon)
        ->SetColor({flow_palette::kMoon.r, flow_palette::kMoon.g, flow_palette::kMoon.b, 0});
  page->parts.lineContainer = lines;
  AddTapAnywhere(root, [page] { page->FinishFade(); });
  const eng::Vec2 anchor{0.5f, 0.16f}, size{320, 80};
  // The glow shares the button's anchor and size so that the two coincide.
  page->parts.fadeButtonEffect = AddGlow(root, "AllClearPlayButton", anchor, {0, 0}, size);
  eng::Button* play = AddFlowButton(root, "AllClearPlayButton", "allclear_play", anchor, {0, 0}, size,
                                    [page] { page->PlayButton(); }, {palette::kAccent, palette::kAccentInk, 26, "home"});
  page->parts.button = FadeInGroup(*play);
  return page;
}

}  // namespace scenes
