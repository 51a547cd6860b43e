/*
 * Builds the intro page: text lines that start invisible, a tap area over the page that finishes
 * the fade, and a play button with a glow, all handed to the screen through its parts.
 */
#include "game/ui/intro_screen.h"
#include "scenes/flow_build.h"
#include "scenes/flow_scenes.h"

namespace scenes {
namespace {

constexpr int kIntroLines = 4;

}  // namespace

Ubo::GameScreen* BuildIntroPage(eng::GameObject& canvas) {
  auto* page = MakePage<Ubo::IntroScreen>(canvas, Ubo::ScreenId::Intro, palette::kNight);
  eng::GameObject& root = page->gameObject();
  // One widget a line of the "intro" text.
  eng::GameObject* lines = PlacedChild(root, "IntroLines", {0.5f, 0.62f}, {0, 0}, {480, 420});
  // Lines are 84 apart and 80 high, which leaves 4 between them: offsets -40, -124, -208 and -292.
  // Alpha starts at 0.
  for (int i = 0; i < kIntroLines; ++i)
    AddText(*PlacedChild(*lines, "IntroLine_" + std::to_string(i), {0.5f, 1}, {0, -40.0f - 84.0f * static_cast<float>(i)}, {510, 80}), "",
            25, flow_palette::kMoon)
        ->SetColor({flow_palette::kMoon.r, flow_palette::kMoon.g, flow_palette::kMoon.b, 0});
  page->parts.lineContainer = lines;
  AddTapAnywhere(root, [page] { page->FinishFade(); });
  // Shared by glow and button, so the two stay aligned.
  const eng::Vec2 anchor{0.5f, 0.16f}, size{260, 80};
  page->parts.fadeButtonEffect = AddGlow(root, "IntroPlayButton", anchor, {0, 0}, size);
  eng::Button* play = AddFlowButton(root, "IntroPlayButton", "intro_play", anchor, {0, 0}, size,
                                    [page] { page->PlayButton(); }, {palette::kAccent, palette::kAccentInk, 28, "play_arrow"});
  page->parts.button = FadeInGroup(*play);
  return page;
}

}  // namespace scenes
