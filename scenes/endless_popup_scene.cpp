/*
 * Builds the popup that chooses the size and difficulty of a random puzzle. Tapping a choice calls
 * ChooseSide or ChooseDifficulty, and OnPlay acts on the result. The popup holds the two colours
 * and the button faces it needs to mark the current choice.
 */
#include "game/ui/endless_popup.h"
#include "scenes/flow_build.h"
#include "scenes/flow_scenes.h"

namespace scenes {
namespace {

constexpr eng::Vec2 kWindowSize{480, 600};
constexpr eng::Vec2 kSideSize{132, 64};
constexpr eng::Vec2 kDifficultySize{148, 64};
// The order matters: the position is the number given to ChooseDifficulty, and the name completes
// the localization key, as in endless_easy for 0.
constexpr const char* kDifficultyNames[] = {"easy", "medium", "hard"};

// The graphic that carries the button's plate colour.
eng::Graphic* Face(eng::Button& button) { return button.targetGraphic(); }

}  // namespace

Popup* BuildEndlessPopup(eng::GameObject& layer) {
  auto* popup = MakePopup<EndlessPopup>(layer, PopupId::Endless, kWindowSize, "endless_title");
  popup->chosenColour = palette::kAccent;
  popup->plainColour = flow_palette::kSoft;
  eng::GameObject& window = popup->uiContainer->gameObject();
  AddLocalizedText(*PlacedChild(window, "EndlessSizeTitle", {0.5f, 1}, {0, -112}, {420, 40}), "endless_size", 26,
                   flow_palette::kMuted);
  for (std::size_t i = 0; i < EndlessPopup::kSides.size(); ++i) {
    const int side = EndlessPopup::kSides[i];
    // Three columns centred on zero. Index 4 gives column 0 and row 1, so its button sits at x 0,
    // y -242. A third row would start at -318 and run into the difficulty title at -326.
    const float column = static_cast<float>(i % 3) - 1.0f;
    const float row = static_cast<float>(i / 3);
    eng::Button* button = AddFlowButton(window, "EndlessSize_" + std::to_string(side), "", {0.5f, 1},
                                        {column * 144.0f, -166.0f - row * 76.0f}, kSideSize,
                                        [popup, side] { popup->ChooseSide(side); },
                                        {flow_palette::kSoft, palette::kInk, 26, ""});
    const std::string label = std::to_string(side) + "\u00d7" + std::to_string(side);
    // The size is the same in any language, so it is plain text such as 10×10. It ignores raycasts
    // to let taps reach the button beneath.
    AddText(*FullChild(button->gameObject(), "EndlessSizeText_" + std::to_string(side)), label, 26, palette::kInk)
        ->SetRaycastTarget(false);
    // Faces are added in the order of kSides, so an index into one fits the other.
    popup->sideFaces.push_back(Face(*button));
  }
  AddLocalizedText(*PlacedChild(window, "EndlessDifficultyTitle", {0.5f, 1}, {0, -326}, {420, 40}),
                   "endless_difficulty", 26, flow_palette::kMuted);
  for (int i = 0; i < 3; ++i) {
    const std::string name = kDifficultyNames[i];
    // A step of 152 with buttons 148 wide leaves gaps of 4, and the row of 452 fits the 480
    // window.
    eng::Button* button = AddFlowButton(window, "EndlessDifficulty_" + name, "endless_" + name, {0.5f, 1},
                                        {static_cast<float>(i - 1) * 152.0f, -380.0f}, kDifficultySize,
                                        [popup, i] { popup->ChooseDifficulty(i); },
                                        {flow_palette::kSoft, palette::kInk, 24, ""});
    popup->difficultyFaces.push_back(Face(*button));
  }
  AddFlowButton(window, "EndlessPlayButton", "endless_play", {0.5f, 0}, {-80, 60}, {250, 76},
                [popup] { popup->OnPlay(); }, {palette::kAccent, palette::kAccentInk, 28, "play_arrow"});
  AddFlowButton(window, "EndlessCloseButton", "", {0.5f, 0}, {130, 60}, {120, 76}, [popup] { popup->Close(); },
                {flow_palette::kSoft, palette::kInk, 28, "close"});
  return popup;
}

}  // namespace scenes
