/*
 * Builds the chapter-complete page and hands its parts to the screen object that plays it. The
 * chapter's name, box, picture and text are created at alpha 0, while the title and the save
 * button are switched off as whole objects, so the screen has to bring each of them in. The tap
 * area and both buttons call back into the page through a captured pointer, so they must not
 * outlive it.
 */
#include "engine/widgets/image_widget.h"
#include "engine/widgets/raw_image.h"
#include "game/support/expansion_method.h"
#include "game/ui/chapter_complete_screen.h"
#include "scenes/clear_list_popup_scene.h"
#include "scenes/flow_build.h"
#include "scenes/flow_scenes.h"
#include "scenes/kit.h"

namespace scenes {

using ExpansionMethod::SetAlpha;

Ubo::GameScreen* BuildChapterCompletePage(eng::GameObject& canvas) {
  auto* page = MakePage<Ubo::ChapterCompleteScreen>(canvas, Ubo::ScreenId::ChapterComplete, palette::kPaper);
  eng::GameObject& root = page->gameObject();
  page->nameText = AddText(*PlacedChild(root, "ChapterNameText", {0.5f, 0.87f}, {0, 0}, {480, 70}), "", 44, palette::kInk);
  SetAlpha(*page->nameText, 0.0f);

  eng::GameObject* box = PlacedChild(root, "ChapterBox", {0.5f, 0.56f}, {0, 0}, {360, 360});
  page->boxImage = kit::AddSprite(*box, "frame", palette::kPanel);
  SetAlpha(*page->boxImage, 0.0f);
  // The picture is 330 wide in a box of 360, which leaves a margin of 15 on each side when
  // centred.
  page->completeImage = PlacedChild(*box, "ChapterPicture", {0.5f, 0.5f}, {0, 0}, {330, 330})->AddComponent<eng::RawImage>();
  page->completeImage->SetRaycastTarget(false);
  SetAlpha(*page->completeImage, 0.0f);

  page->infoText = AddText(*PlacedChild(root, "ChapterInfoText", {0.5f, 0.28f}, {0, 0}, {460, 120}), "", 24,
                           flow_palette::kMuted);
  page->infoText->SetWrap(true);
  SetAlpha(*page->infoText, 0.0f);

  AddTapAnywhere(root, [page] { page->FinishFade(); });
  // The completed chapter's moment: a title above its name, and its picture to keep.
  page->doneTitle = &AddLocalizedText(*PlacedChild(root, "ChapterDoneTitle", {0.5f, 0.94f}, {0, 0}, {480, 50}),
                                      "chapter_done_title", 30, palette::kAccent)
                         ->gameObject();
  page->doneTitle->SetActive(false);
  page->saveButton = &AddFlowButton(root, "ChapterSaveButton", "chapter_save", {0.5f, 0.175f}, {0, 0}, {260, 64},
                                    [page] { page->SaveButton(); },
                                    {flow_palette::kSecondary, palette::kAccentInk, 24, "save_alt"})
                          ->gameObject();
  page->saveButton->SetActive(false);
  // The gallery is fetched once, while the page is built. A later SetPhotoGallery does not by
  // itself change the one this saver holds, so the gallery should be set first.
  page->saver.photoGallery = RunPhotoGallery();
  const eng::Vec2 anchor{0.5f, 0.1f}, size{240, 80};
  page->fadeButtonEffect = AddGlow(root, "ChapterNextButton", anchor, {0, 0}, size);
  eng::Button* next =
      AddFlowButton(root, "ChapterNextButton", "chapter_next", anchor, {0, 0}, size, [page] { page->NextButton(); },
                    {palette::kAccent, palette::kAccentInk, 28, "arrow_forward"});
  page->buttonImage = FadeInGroup(*next);
  return page;
}

}  // namespace scenes
