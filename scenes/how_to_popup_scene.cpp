#include "engine/widgets/image_widget.h"
#include "game/ui/how_to_popup.h"
#include "game/ui/play_page_fit.h"
#include "scenes/flow_build.h"
#include "scenes/flow_scenes.h"
#include "scenes/kit.h"

namespace scenes {
namespace {

// Over the direction pad and the undo row, beside the O and X buttons the pages name: the
// tools stay in sight and free to press. The popup moves the panel to the other side for
// the one-hand layout, whose tools are on the left.
constexpr eng::Vec2 kPanelAnchor{0.0f, 0.0f};
constexpr eng::Vec2 kPanelOffset{8.0f, 8.0f};
constexpr eng::Vec2 kPanelSize{292.0f, 300.0f};
constexpr float kTextWidth = kPanelSize.x - 26.0f;
// Pages that are only read move on with the next button (or any stroke).
constexpr int kPagesWithNextButton = 3;
constexpr eng::Color kAdvice = eng::Color::FromBytes(196, 64, 40);

eng::GameObject* BuildPage(HowToPopup& popup, eng::GameObject& root, int index) {
  eng::GameObject* page = FullChild(root, "HowToPage_" + std::to_string(index));
  eng::GameObject* panel = PlacedChild(*page, "HowToPanel", kPanelAnchor, kPanelOffset, kPanelSize);
  // The panel keeps the pad's buttons under it from being pressed through it, while the
  // board above stays free.
  kit::AddSprite(*panel, "window", {1, 1, 1, 0.97f});
  popup.sidePanels.push_back(&panel->transform());
  const bool withNext = index < kPagesWithNextButton;
  eng::Text* info = AddText(*PlacedChild(*panel, "HowToText_" + std::to_string(index), {0.5f, 1},
                                         {0, -14.0f}, {kTextWidth, withNext ? 206.0f : 270.0f}),
                            "", 22, palette::kInk);
  info->SetWrap(true);
  popup.infoTexts.push_back(info);
  if (withNext)
    AddFlowButton(*panel, "HowToNextButton", "howto_next", {1, 0}, {-14, 14}, {150, 52},
                  [p = &popup] { p->NextButton(); }, {palette::kAccent, palette::kAccentInk, 22, "arrow_forward"});
  // Strokes never start under the panel; the first page is read before the board is used.
  eng::GameObject* mask = index == 0 ? FullChild(*page, "HowToMask")
                                     : PlacedChild(*page, "HowToMask", kPanelAnchor, kPanelOffset, kPanelSize);
  if (index != 0) popup.sidePanels.push_back(&mask->transform());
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
  popup->textColor = palette::kInk;
  popup->adviceColor = kAdvice;
  // Nothing over the board takes touches: the board is played through the tutorial.
  popup->background = AddImage(*FullChild(*root, "Dim"), {0, 0, 0, 0});
  popup->background->SetRaycastTarget(false);
  popup->uiContainer = &FullChild(*root, "Pages")->transform();
  for (int i = 0; i < HowToLines::PAGE_COUNT; ++i)
    popup->pages.push_back(BuildPage(*popup, popup->uiContainer->gameObject(), i));
  // The panels over the pad rise with it on tall screens.
  auto* follower = root->AddComponent<Ubo::PadLiftFollower>();
  follower->page = &root->transform();
  follower->targets = popup->sidePanels;
  // Over the pause button, which does nothing while the tutorial shows.
  AddFlowButton(*root, "HowToSkipButton", "howto_skip", {0, 1}, {24, -16}, {170, 64},
                [popup] { popup->SkipButton(); }, {flow_palette::kSoft, palette::kInk, 22, "logout"});
  return popup;
}

}  // namespace scenes
