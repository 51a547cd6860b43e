/*
 * Builds the exit page: a title, a review text and three buttons, for reviewing, quitting and
 * going back. Every one of these starts transparent, and the screen component holds a pointer to
 * each, so it can fade them in separately. The button callbacks go straight to the same component.
 */
#include "engine/widgets/canvas_group.h"
#include "game/ui/exit_screen.h"
#include "scenes/flow_build.h"
#include "scenes/flow_scenes.h"

namespace scenes {

Ubo::GameScreen* BuildExitPage(eng::GameObject& canvas) {
  auto* page = MakePage<Ubo::ExitScreen>(canvas, Ubo::ScreenId::Exit, palette::kPaper);
  eng::GameObject& root = page->gameObject();
  eng::GameObject* title = PlacedChild(root, "ExitTitle", {0.5f, 0.8f}, {0, 0}, {480, 80});
  AddLocalizedText(*title, "exit_title", 42, palette::kInk);
  // A group fades the whole title object, leaving the text's own colour alone.
  page->titleImage = title->AddComponent<eng::CanvasGroup>();
  page->titleImage->SetAlpha(0.0f);
  page->reviewText = AddText(*PlacedChild(root, "ReviewText", {0.5f, 0.62f}, {0, 0}, {460, 110}), "", 28, flow_palette::kMuted);
  page->reviewText->SetWrap(true);
  // Same colour with alpha 0: this text has no group, so its own alpha hides it.
  page->reviewText->SetColor({flow_palette::kMuted.r, flow_palette::kMuted.g, flow_palette::kMuted.b, 0});

  page->reviewImage = FadeInGroup(*AddFlowButton(root, "ReviewButton", "exit_review", {0.5f, 0.47f}, {0, 0}, {300, 80},
                                                 [page] { page->ReviewButton(); },
                                                 {flow_palette::kSecondary, palette::kAccentInk, 28, "rate_review"}));
  page->exitImage = FadeInGroup(*AddFlowButton(root, "ExitButton", "exit_quit", {0.5f, 0.35f}, {0, 0}, {300, 80},
                                               [page] { page->ExitButton(); }, {palette::kAccent, palette::kAccentInk, 28, "logout"}));
  // Set a little apart: 0.15 of the page height below the quit button, against 0.12 between the
  // two above.
  page->backImage = FadeInGroup(*AddFlowButton(root, "ExitBackButton", "exit_back", {0.5f, 0.2f}, {0, 0}, {300, 80},
                                               [page] { page->BackButton(); },
                                               {flow_palette::kSoft, palette::kInk, 28, "arrow_back"}));
  return page;
}

}  // namespace scenes
