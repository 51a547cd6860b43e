/*
 * Puts one page of sample widgets together and wraps it in a game description that can be run by
 * itself. Build makes the canvas, background and click player first, then each Add function hangs
 * its own part on the canvas at fixed offsets. The buttons share the one player and clip; the
 * scroller and its page label are joined by a listener. MakeWidgetGallery registers Build as the
 * steps of the only scene.
 */
#include "scenes/widget_gallery.h"

#include <array>
#include <memory>
#include <string>

#include "engine/audio/audio_player.h"
#include "engine/gfx/font_registry.h"
#include "engine/gfx/texture.h"
#include "engine/tween/shortcuts.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_widget.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/paged_scroller.h"
#include "engine/widgets/raw_image.h"
#include "engine/widgets/rect_mask.h"
#include "engine/widgets/text.h"
#include "game/support/sound_effects.h"
#include "scenes/colors.h"
#include "scenes/sound_bank.h"
#include "scenes/ui_build.h"

namespace scenes {
namespace {

constexpr const char* kGallerySceneName = "WidgetGallery";

// A 10 x 10 cat face, one texel a cell; drawn 48 times larger it must stay crisp.
constexpr std::array<const char*, 10> kCat = {
    "#........#", "##......##", "###....###", "##########", "#.##..##.#",
    "#.##..##.#", "####..####", "###.##.###", ".########.", "..######.."};

// Makes the texture from kCat at one texel per character. Point filtering keeps the edges hard
// when it is enlarged, and Apply comes after the last SetPixel so that the finished picture is
// what gets used.
std::shared_ptr<eng::Texture> CatTexture() {
  auto texture = std::make_shared<eng::Texture>(10, 10, eng::FilterMode::Point);
  for (int row = 0; row < 10; ++row)
    for (int col = 0; col < 10; ++col) {
      const bool on = kCat[static_cast<std::size_t>(row)][col] == '#';
      // Rows are written top first; texture row 0 is the bottom.
      texture->SetPixel(col, 9 - row, on ? palette::kAccent : palette::kPaper);
    }
  texture->Apply();
  return texture;
}

void AddTexts(eng::GameObject& canvas) {
  AddText(*PlacedChild(canvas, "Title", {0.5f, 1}, {0, -40}, {500, 50}), "Gridlo widgets", 34, palette::kInk);
  AddText(*PlacedChild(canvas, "Korean", {0.5f, 1}, {0, -85}, {500, 36}), "한국어: 그림 로직 퍼즐", 24, palette::kInk);
  eng::Text* japanese =
      AddText(*PlacedChild(canvas, "Japanese", {0.5f, 1}, {0, -120}, {500, 36}), "日本語：ピクチャーロジック", 24,
              palette::kInk);
  // The Japanese line gets its own font by name; without a current registry it keeps the font
  // AddText gave it.
  if (auto* fonts = eng::FontRegistry::Current()) japanese->SetFont(fonts->Find(eng::kJapaneseFontName));
}

// The listeners keep `click` by reference, so the player must outlive the buttons; Build puts it
// on the canvas they belong to. The clip is captured by value and shared.
void AddButtons(eng::GameObject& canvas, eng::AudioPlayer& click, const eng::AudioClipPtr& clip) {
  eng::GameObject* row = PlacedChild(canvas, "ButtonRow", {0.5f, 1}, {0, -180}, {500, 60});
  auto* layout = row->AddComponent<eng::HorizontalLayoutGroup>();
  layout->SetSpacing(16);
  // The group sets the children's sizes, so the 100 x 60 given to each button below is only a
  // starting value. Without padding, three buttons and two gaps of 16 in a width of 500 leave 156
  // for each.
  layout->SetChildControlWidth(true);
  layout->SetChildControlHeight(true);
  layout->SetChildForceExpandWidth(true);
  layout->SetChildForceExpandHeight(true);
  for (int i = 1; i <= 3; ++i) {
    const std::string name = "Button" + std::to_string(i);
    eng::Button* button = AddLabelledButton(*row, name, "Tap me", {0.5f, 0.5f}, {0, 0}, {100, 60},
                                            palette::kAccent, palette::kAccentInk);
    eng::Text* label = button->gameObject().GetComponentInChildren<eng::Text>();
    // One counter per button, made inside the loop. The listener owns it through the shared
    // pointer, so it outlasts this function, and copies of the listener would still count
    // together.
    auto taps = std::make_shared<int>(0);
    button->onClick().AddListener([label, taps, &click, clip] {
      label->SetText("Tapped " + std::to_string(++*taps));
      click.SetClip(clip);
      click.Play();
    });
  }
}

void AddScroller(eng::GameObject& canvas) {
  eng::GameObject* viewport = PlacedChild(canvas, "Scroller", {0.5f, 1}, {0, -280}, {400, 100});
  viewport->AddComponent<eng::RectMask>();
  AddImage(*viewport, eng::Color::FromBytes(230, 224, 210));
  auto* scroller = viewport->AddComponent<eng::PagedScroller>();
  eng::GameObject* content = viewport->CreateChild("Content");
  // The content is stretched to the viewport's height and is 1200 wide: three pages of 400, the
  // viewport's own width. Changing the number of pages means changing this width, the loop, the
  // colours and the "/ 3" texts together.
  content->transform().Place({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {1200, 0});
  const eng::Color colors[] = {palette::kSky, palette::kAccent, eng::Color::FromBytes(150, 200, 120)};
  for (int i = 0; i < 3; ++i) {
    eng::GameObject* page = content->CreateChild("Page" + std::to_string(i + 1));
    // Each page is 380 wide inside its 400 slot, which leaves 10 on either side: the second runs
    // from 410 to 790.
    page->transform().Place({0, 0}, {0, 1}, {0, 0.5f}, {400.0f * static_cast<float>(i) + 10, 0}, {380, -10});
    AddImage(*page, colors[i]);
    AddText(*FullChild(*page, "PageLabel"), "Page " + std::to_string(i + 1) + " — swipe", 26, palette::kAccentInk);
  }
  scroller->SetUp(content->transform(), 0);
  eng::Text* indicator =
      AddText(*PlacedChild(canvas, "PageIndicator", {0.5f, 1}, {0, -392}, {300, 30}), "page 1 / 3", 20, palette::kInk);
  // The page arrives counted from zero, so page 0 is shown as "page 1 / 3".
  scroller->onRelease().AddListener([indicator](int page) {
    indicator->SetText("page " + std::to_string(page + 1) + " / 3");
  });
}

void AddTweenAndPicture(eng::GameObject& canvas) {
  eng::GameObject* spinner = PlacedChild(canvas, "Pulse", {1, 1}, {-40, -392}, {30, 30});
  AddImage(*spinner, palette::kAccent);
  // Runs back and forth without end, so the page shows a moving tween with no input.
  eng::Tweens::ScaleTo(spinner->transform(), 0.4f, 0.8f).SetLoops(eng::kInfiniteLoops, eng::LoopType::Yoyo);

  // 480 units over 10 texels gives whole 48-unit cells; a size that isn't a multiple of 10 would
  // break that even grid.
  eng::GameObject* picture = PlacedChild(canvas, "PixelPicture", {0.5f, 0}, {0, 40}, {480, 480});
  picture->AddComponent<eng::RawImage>()->SetTexture(CatTexture());
}

void Build(eng::Scene& scene) {
  eng::GameObject* canvas = MakeCanvas(scene, "GalleryCanvas");
  AddImage(*FullChild(*canvas, "Background"), palette::kPaper);
  auto* click = canvas->AddComponent<eng::AudioPlayer>();
  const auto effects = LoadClips("Sounds/Efx");
  // Picks at most one clip. If it is missing the page is still built, with a null clip handed to
  // the buttons.
  const auto picked = PickClips(effects, {std::string(Efx::kButton.Name())});
  AddTexts(*canvas);
  AddButtons(*canvas, *click, picked.empty() ? nullptr : picked.front());
  AddScroller(*canvas);
  AddTweenAndPicture(*canvas);
}

}  // namespace

eng::GameDescription MakeWidgetGallery() {
  eng::GameDescription gallery;
  gallery.title = "Gridlo widgets";
  gallery.organization = "gridlo";
  gallery.application = "gridlo-widgets";
  // Must be the same name that is registered below, hence the shared constant.
  gallery.firstScene = kGallerySceneName;
  gallery.registerScenes = [](eng::Engine& engine) {
    engine.RegisterScene(kGallerySceneName, [] { return eng::SceneSteps{Build}; });
  };
  return gallery;
}

}  // namespace scenes
