/*
 * Builds the splash page and drives its animation from a video player's frame callback. Build lays
 * out the grid and the title, keeps pointers to the filled cells, and gives the player a length
 * and a function that sets alpha values from the time t. SplashScene receives that player. The
 * look depends on t alone, so no animation state is stored between frames.
 */
#include "scenes/splash_scene_builder.h"

#include <array>
#include <cmath>

#include "engine/services/video_player.h"
#include "engine/widgets/image_widget.h"
#include "engine/widgets/text.h"
#include "game/app/canvas_fit_follower.h"
#include "game/start/splash_scene.h"
#include "scenes/colors.h"
#include "scenes/ui_build.h"

namespace scenes {
namespace {

// The studio's little picture: a 5 x 5 heart whose cells fill in one by one, as a
// puzzle does, then the name fades in.
constexpr std::array<const char*, 5> kHeart = {".#.#.", "#####", "#####", ".###.", "..#.."};
constexpr float kCell = 34.0f;
constexpr float kAnimationSeconds = 2.2f;

void Build(eng::Scene& scene) {
  eng::GameObject* canvas = MakeCanvas(scene, "SplashCanvas");
  AddImage(*FullChild(*canvas, "Background"), palette::kPaper);

  eng::GameObject* grid = PlacedChild(*canvas, "Logo", {0.5f, 0.55f}, {0, 0}, {kCell * 5, kCell * 5});
  std::vector<eng::ImageWidget*> cells;
  for (std::size_t row = 0; row < kHeart.size(); ++row)
    for (std::size_t col = 0; col < 5; ++col) {
      eng::GameObject* cell = grid->CreateChild("Cell");
      // Cells hang from the grid's top left corner, where y falls going down. The inset of 2 on
      // each side leaves a gap of 4 between neighbours: the cell in row 1, column 2 sits at (70,
      // -36) and is 30 wide.
      const eng::Vec2 corner{static_cast<float>(col) * kCell + 2, -static_cast<float>(row) * kCell - 2};
      cell->transform().Place({0, 1}, {0, 1}, {0, 1}, corner, {kCell - 4, kCell - 4});
      const bool filled = kHeart[row][col] == '#';
      eng::ImageWidget* image = AddImage(*cell, filled ? palette::kAccent : eng::Color::FromBytes(230, 224, 210));
      // Only these cells are animated; the pale ones keep their colour from the start.
      if (filled) cells.push_back(image);
    }
  eng::GameObject* title = PlacedChild(*canvas, "Title", {0.5f, 0.36f}, {0, 0}, {400, 80});
  eng::Text* name = AddText(*title, "Gridlo", 56, palette::kInk);

  eng::GameObject* root = scene.CreateObject("SplashScene");
  auto* video = root->AddComponent<eng::VideoPlayer>();
  video->length = kAnimationSeconds;
  // The heart has 16 filled cells, so each gets 0.075 seconds and the last is done at 1.2.
  const float perCell = 1.2f / static_cast<float>(cells.size());
  // `cells` is captured by value because the local vector is gone when Build returns. The widgets
  // themselves are held as raw pointers and must live as long as the callback is used.
  video->onFrame = [cells, name, perCell](float t) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
      // Cell i fades in from i * perCell to (i + 1) * perCell: cell 4 starts at 0.3 and is full at
      // 0.375. Clamping keeps it clear before and opaque after.
      const float shown = eng::Clamp01((t - perCell * static_cast<float>(i)) / perCell);
      eng::Color c = cells[i]->color();
      c.a = shown;
      cells[i]->SetColor(c);
    }
    eng::Color ink = name->color();
    // The name fades in from 1.3 to 1.8 seconds, after the heart is full, and then stands for the
    // remaining 0.4.
    ink.a = eng::Clamp01((t - 1.3f) / 0.5f);
    name->SetColor(ink);
  };
  root->AddComponent<SplashScene>()->videoPlayer = video;
  root->AddComponent<Ubo::CanvasFitFollower>();
}

}  // namespace

eng::SceneSteps BuildSplashScene() { return {Build}; }

}  // namespace scenes
