/*
 * Builds the common frame of pages and popups: a titled full-screen page, or a dimmed layer with a
 * window on it. BuildPopupParts calls BuildPopupWindow and then adds the heading, so a popup that
 * wants its own heading can use the window alone.
 */
#include "scenes/page_frames.h"

#include "engine/widgets/image_widget.h"
#include "engine/widgets/text.h"
#include "scenes/colors.h"
#include "scenes/kit.h"
#include "scenes/ui_build.h"

namespace scenes {

Ubo::GameScreen* BuildPageFrame(eng::GameObject& canvas, Ubo::ScreenId id, eng::Color color) {
  eng::GameObject* page = FullChild(canvas, Ubo::ScreenIdName(id) + "Screen");
  auto* screen = page->AddComponent<Ubo::GameScreen>();
  screen->id = id;
  AddImage(*FullChild(*page, "PageBackground"), color);
  AddText(*PlacedChild(*page, "PageTitle", {0.5f, 0.88f}, {0, 0}, {480, 70}), Ubo::ScreenIdName(id), 40,
          palette::kInk);
  return screen;
}

eng::GameObject& BuildPopupWindow(Popup& popup, eng::Vec2 windowSize) {
  eng::GameObject& root = popup.gameObject();
  popup.background = AddImage(*FullChild(root, "Dim"), palette::kDim);
  eng::GameObject* window = PlacedChild(root, "Window", {0.5f, 0.5f}, {0, 0}, windowSize);
  // The window's first children draw under its contents: a soft shadow, then its face.
  eng::GameObject* shadow = PlacedChild(*window, "WindowShadow", {0.5f, 0.5f}, {0, -8}, windowSize + eng::Vec2{40, 40});
  // The shadow reaches 20 units past the window on each side and is moved down by 8, so 28 units
  // show below and 12 above.
  kit::AddSprite(*shadow, "glow", palette::kShadow)->SetRaycastTarget(false);
  kit::AddSprite(*FullChild(*window, "WindowFace"), "window", palette::kPanel);
  popup.uiContainer = &window->transform();
  return *window;
}

void BuildPopupParts(Popup& popup, eng::Vec2 windowSize) {
  eng::GameObject& window = BuildPopupWindow(popup, windowSize);
  // The title comes from the popup's identifier, which must be set before this call;
  // BuildPopupRoot does so.
  AddText(*PlacedChild(window, "PopupTitle", {0.5f, 1.0f}, {0, -50}, {windowSize.x - 40, 60}),
          PopupIdName(popup.ID()), 32, palette::kInk);
}

}  // namespace scenes
