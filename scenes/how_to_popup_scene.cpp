#include "engine/widgets/image_widget.h"
#include "game/ui/how_to_popup.h"
#include "scenes/flow_build.h"
#include "scenes/flow_scenes.h"
#include "scenes/kit.h"

namespace scenes {
namespace {

constexpr eng::Vec2 kPanelAnchor{0.5f, 0.0f};
constexpr eng::Vec2 kPanelOffset{0.0f, 8.0f};
constexpr eng::Vec2 kPanelSize{520.0f, 190.0f};
// Pages that are only read move on with the next button (or any stroke).
constexpr int kPagesWithNextButton = 3;

eng::GameObject* BuildPage(HowToPopup& popup, eng::GameObject& root, int index) {
  eng::GameObject* page = FullChild(root, "HowToPage_" + std::to_string(index));
  eng::GameObject* panel = PlacedChild(*page, "HowToPanel", kPanelAnchor, kPanelOffset, kPanelSize);
  // Below the board, over the pad: the panel keeps the pad's buttons from being pressed
  // through it, while the board above stays free.
  kit::AddSprite(*panel, "window", {1, 1, 1, 0.97f});
  const bool withNext = index < kPagesWithNextButton;
  eng::Text* info = AddText(*PlacedChild(*panel, "HowToText_" + std::to_string(index), {0.5f, 1},
                                         {0, -14.0f}, {490, withNext ? 110.0f : 162.0f}),
                            "", 23, palette::kInk);
  info->SetWrap(true);
  popup.infoTexts.push_back(info);
  if (withNext)
    AddFlowButton(*panel, "HowToNextButton", "howto_next", {1, 0}, {-16, 14}, {150, 52},
                  [p = &popup] { p->NextButton(); }, {palette::kAccent, palette::kAccentInk, 22, "arrow_forward"});
  // Strokes never start under the panel; the first page is read before the board is used.
  eng::GameObject* mask = index == 0 ? FullChild(*page, "HowToMask")
                                     : PlacedChild(*page, "HowToMask", kPanelAnchor, kPanelOffset, kPanelSize);
  popup.masks.push_back(&mask->transform());
  page->SetActive(index == 0);
  return page;
}

}  // namespace

Popup* BuildHowToPopup(eng::GameObject& layer) {
  eng::GameObject* root = layer.CreateChild("HowToPopup");
  root->transform().Stretch();
  auto* popup = root->AddComponent<HowToPopup>();
  popup->id = PopupId::HowTo;
  // Nothing over the board takes touches: the board is played through the tutorial.
  popup->background = AddImage(*FullChild(*root, "Dim"), {0, 0, 0, 0});
  popup->background->SetRaycastTarget(false);
  popup->uiContainer = &FullChild(*root, "Pages")->transform();
  for (int i = 0; i < HowToLines::PAGE_COUNT; ++i)
    popup->pages.push_back(BuildPage(*popup, popup->uiContainer->gameObject(), i));
  return popup;
}

}  // namespace scenes
