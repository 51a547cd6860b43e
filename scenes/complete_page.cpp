/*
 * Builds the page for a completed picture: title, framed picture, name, and buttons to go on,
 * export or return to the list. The builder creates the widgets and stores the ones the page works
 * with in its fields; button taps then call back into the page. Children made later draw over
 * earlier ones, so the frame is made before the picture.
 */
#include "engine/widgets/image_widget.h"
#include "engine/widgets/raw_image.h"
#include "game/support/localized_text.h"
#include "game/ui/complete_screen.h"
#include "scenes/flow_build.h"
#include "scenes/flow_scenes.h"
#include "scenes/kit.h"

namespace scenes {

Ubo::GameScreen* BuildCompletePage(eng::GameObject& canvas) {
  auto* page = MakePage<Ubo::CompleteScreen>(canvas, Ubo::ScreenId::Complete, palette::kPaper);
  eng::GameObject& root = page->gameObject();
  AddLocalizedText(*PlacedChild(root, "CompleteTitle", {0.5f, 0.86f}, {0, 0}, {480, 70}), "complete_title", 44,
                   palette::kAccent);
  kit::AddSprite(*PlacedChild(root, "CompleteFrame", {0.5f, 0.56f}, {0, 0}, {320, 320}), "frame", palette::kPanel)
      ->SetRaycastTarget(false);
  // The picture shares the frame's anchor and is 40 units smaller, so the frame shows around it as
  // a border.
  page->completeImage = PlacedChild(root, "CompletePicture", {0.5f, 0.56f}, {0, 0}, {280, 280})->AddComponent<eng::RawImage>();
  page->completeImage->SetRaycastTarget(false);
  page->nameText = AddText(*PlacedChild(root, "CompleteNameText", {0.5f, 0.34f}, {0, 0}, {480, 60}), "", 34, palette::kInk);
  // The page keeps the button's game object rather than the button itself, so the whole button can
  // be switched on or off.
  page->nextButton = &AddFlowButton(root, "CompleteNextButton", "complete_next", {0.5f, 0.205f}, {0, 0}, {300, 80},
                                    [page] { page->NextStageButton(); },
                                    {palette::kAccent, palette::kAccentInk, 28, "arrow_forward"})
                         ->gameObject();
  AddFlowButton(root, "ExportButton", "my_export", {1, 1}, {-106, -44}, {184, 56}, [page] { page->ExportButton(); },
                {flow_palette::kSoft, palette::kInk, 20, "share"});
  eng::Button* list = AddFlowButton(root, "CompleteListButton", "complete_to_list", {0.5f, 0.105f}, {0, 0}, {300, 72},
                                    [page] { page->GoToListButton(); },
                                    {flow_palette::kSecondary, palette::kAccentInk, 26, "grid_view"});
  // AddFlowButton returns just the button, so its label is looked up among the children; true
  // includes inactive ones.
  page->listLabel = list->gameObject().GetComponentInChildren<LocalizedText>(true);
  return page;
}

}  // namespace scenes
