/*
 * Builds the play page's controls and wires them to the board. Touch, keyboard and mouse input
 * meet here: the on-screen buttons carry the press components, and the keyboard controller is
 * given those same components in place of its own. A layout component holds a place and a scale
 * for each movable part in both hand modes, and it is set up last, when all the parts exist.
 */
#include "scenes/pad_builder.h"

#include <string>

#include "engine/core/rect_transform.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image_widget.h"
#include "game/input/gridlo_controller.h"
#include "game/input/board_mouse_input.h"
#include "game/input/keyboard_controller.h"
#include "game/input/one_hand_mode_changer.h"
#include "game/input/ox_button_controller.h"
#include "game/input/pad_controller.h"
#include "game/input/pad_event.h"
#include "game/input/picture_scroll_area.h"
#include "game/input/press_checker.h"
#include "game/support/sprite_swap.h"
#include "scenes/colors.h"
#include "scenes/kit.h"
#include "scenes/ui_build.h"

namespace scenes {
namespace {

using Gridlo::OneHandModeChanger;
using Gridlo::PadDir;

constexpr eng::Color kPadPlate = eng::Color::FromBytes(70, 78, 110);
constexpr eng::Color kPadInk = eng::Color::FromBytes(255, 255, 255);
constexpr float kKey = 66;        // a direction button's side
// With a side of 66 and a step of 70, neighbouring buttons on the pad are 4 apart.
constexpr float kKeyStep = 70;    // from the pad's centre to a direction button's
constexpr float kToolSide = 84;   // O and X
// The pad is 3 * 70 = 210 high, so around this middle it reaches from 13 to 223 above the page's
// bottom.
constexpr float kStripMiddle = 118;  // the pad strip's middle, from the page's bottom

// Two-hand: pad under the left thumb, O and X under the right. One-hand: everything
// under the right thumb, the tools small on the left to choose with the other hand.
constexpr eng::Vec2 kPadTwoHand{124, kStripMiddle}, kPadOneHand{414, kStripMiddle};
// Two-handed, O and X stand side by side, 102 apart. One-handed they stand one above the other at
// heights 168 and 68.
constexpr eng::Vec2 kOTwoHand{352, kStripMiddle}, kOOneHand{70, kStripMiddle + 50};
constexpr eng::Vec2 kXTwoHand{454, kStripMiddle}, kXOneHand{70, kStripMiddle - 50};
// Turns the side of 84 into 67.2, which leaves 32.8 between the two tools when they are stacked
// 100 apart.
constexpr float kToolOneHandScale = 0.8f;

// A pad button: a kit face with an icon that darkens while pressed (by a finger or a key).
eng::Button* AddPadButton(eng::GameObject& parent, const std::string& name, const std::string& icon,
                          eng::Vec2 centre, float side, eng::Color plate, eng::Color ink, SpriteSwap*& swap) {
  eng::Button* button = kit::AddKitButton(parent, name, {0.5f, 0.5f}, centre, {side, side},
                                          {.plate = plate, .ink = ink, .icon = icon, .iconUnits = side * 0.62f});
  // With the pivot in the middle, `centre` is the middle of the button, and scaling keeps it in
  // place.
  button->transform().SetPivot({0.5f, 0.5f});
  // Handed back through the reference parameter, so the caller can connect it to its own press
  // events or replace its sprites.
  swap = button->gameObject().AddComponent<SpriteSwap>();
  swap->deadtivatedSprite = kit::Sprite("face");
  swap->adtivatedSprite = kit::Sprite("frame");
  // Comes after both sprites are assigned, so the button starts with its unpressed face.
  swap->SetSprite(false);
  return button;
}

// Anchored to the page's bottom left corner with a central pivot, so `centre` is measured from
// that corner, as the layout constants are.
eng::GameObject* PlacedAtBottom(eng::GameObject& page, const std::string& name, eng::Vec2 centre, eng::Vec2 size) {
  eng::GameObject* object = page.CreateChild(name);
  object->transform().Place({0, 0}, {0, 0}, {0.5f, 0.5f}, centre, size);
  return object;
}

}  // namespace

// The board must outlive these controls: the callbacks keep a reference to it and the controllers
// a plain pointer. Its picture scroll area has to be set before this call if the mouse is to work.
void BuildPad(eng::GameObject& page, Gridlo::GridloController& board, Gridlo::SelectedCellGrid& cursorFrame) {
  auto* layout = page.CreateChild("PadLayout")->AddComponent<OneHandModeChanger>();
  auto* pad = PlacedAtBottom(page, "Pad", kPadTwoHand, {3 * kKeyStep, 3 * kKeyStep});
  auto* padController = pad->AddComponent<Gridlo::PadController>();
  padController->gridloController = &board;
  padController->selectedCellGrid = &cursorFrame;
  board.padController = padController;
  board.oneHandModeChanger = layout;

  const struct {
    const char* name;
    const char* icon;
    PadDir dir;
    eng::Vec2 at;
  } directions[] = {{"PadLeft", "keyboard_arrow_left", PadDir::Left, {-kKeyStep, 0}},
                    {"PadRight", "keyboard_arrow_right", PadDir::Right, {kKeyStep, 0}},
                    {"PadDown", "keyboard_arrow_down", PadDir::Down, {0, -kKeyStep}},
                    {"PadUp", "keyboard_arrow_up", PadDir::Up, {0, kKeyStep}}};
  // Put on the page and not on a button, as it serves all of them.
  auto* keyboard = page.AddComponent<Gridlo::KeyboardController>();
  keyboard->gridloController = &board;
  for (const auto& d : directions) {
    SpriteSwap* swap = nullptr;
    eng::Button* button = AddPadButton(*pad, d.name, d.icon, d.at, kKey, kPadPlate, kPadInk, swap);
    auto* padEvent = button->gameObject().AddComponent<Gridlo::PadEvent>();
    padEvent->padDir = d.dir;
    padEvent->spriteSwap = swap;
    padEvent->OnPointerDown += [&board](Gridlo::PadEvent* e) { board.PadButtonDown(e); };
    padEvent->OnPointerUp += [&board](Gridlo::PadEvent* e) { board.PadButtonUp(e); };
    // The slot is chosen by the direction's enum value, not by the row in the table, so the rows
    // may be reordered freely. The PadDir values must stay valid indexes of padEvents.
    keyboard->padEvents[static_cast<std::size_t>(d.dir)] = padEvent;
  }

  SpriteSwap* centreSwap = nullptr;
  eng::Button* centre = AddPadButton(*pad, "PadCenter", "adjust", {0, 0}, kKey, palette::kAccent, kPadInk, centreSwap);
  auto* centreChecker = centre->gameObject().AddComponent<Gridlo::PressChecker>();
  // The swap pointer is captured by value because the variable is local to this function. A press
  // changes the face and then tells the board, while a release only restores the face.
  centreChecker->OnPointerDown += [&board, centreSwap] {
    centreSwap->SetSprite(true);
    board.OnCenterButtonDown();
  };
  centreChecker->OnPointerUp += [centreSwap] { centreSwap->SetSprite(false); };
  padController->centerButtonPressChecker = centreChecker;
  layout->oneHandOnly = centre->gameObject().AddComponent<eng::CanvasGroup>();

  auto* tools = page.AddComponent<Gridlo::OXButtonController>();
  tools->gridloController = &board;
  SpriteSwap* oSwap = nullptr;
  SpriteSwap* xSwap = nullptr;
  // The marks in the board's ink: readable on the filled face and on its outline.
  eng::Button* o = AddPadButton(page, "PadO", "radio_button_unchecked", {0, 0}, kToolSide, palette::kAccent,
                                palette::kInk, oSwap);
  eng::Button* x = AddPadButton(page, "PadX", "close", {0, 0}, kToolSide, palette::kAccent, palette::kInk, xSwap);
  // Replaces the placing done by AddPadButton, which was relative to the page's middle. The
  // position is left at zero here, as the layout's parts list carries the real ones.
  for (eng::Button* tool : {o, x}) tool->transform().Place({0, 0}, {0, 0}, {0.5f, 0.5f}, {}, {kToolSide, kToolSide});
  // Chosen: a filled face; not chosen: its outline.
  oSwap->adtivatedSprite = xSwap->adtivatedSprite = kit::Sprite("face");
  // The reverse of the pad buttons, where the frame is the pressed look.
  oSwap->deadtivatedSprite = xSwap->deadtivatedSprite = kit::Sprite("frame");
  tools->oSpriteSwap = oSwap;
  tools->xSpriteSwap = xSwap;
  tools->oButtonPressChecker = o->gameObject().AddComponent<Gridlo::PressChecker>();
  tools->xButtonPressChecker = x->gameObject().AddComponent<Gridlo::PressChecker>();
  // Each tool has a single PressChecker shared by the tool, pad and keyboard controllers, so a
  // press from any source is the same press for all of them.
  padController->oButtonPressChecker = keyboard->oButtonPressChecker = tools->oButtonPressChecker;
  padController->xButtonPressChecker = keyboard->xButtonPressChecker = tools->xButtonPressChecker;
  keyboard->centerButtonPressChecker = centreChecker;

  // Without a scroll area no mouse input is added, and the other controls work as before.
  if (Gridlo::PictureScrollArea* area = board.GetPictureScrollArea()) {
    auto* mouse = area->gameObject().AddComponent<Gridlo::BoardMouseInput>();
    mouse->gridloController = &board;
    mouse->scrollArea = area;
  }

  // Each row gives the two-hand place, the one-hand place and then the scale for each. The centre
  // button has scale 0 in the two-hand layout, so it takes up no room there, and full size in the
  // one-hand layout.
  layout->parts = {
      {&pad->transform(), kPadTwoHand, kPadOneHand, 1.0f, 1.0f},
      {&centre->transform(), {0, 0}, {0, 0}, 0.0f, 1.0f},
      {&o->transform(), kOTwoHand, kOOneHand, 1.0f, kToolOneHandScale},
      {&x->transform(), kXTwoHand, kXOneHand, 1.0f, kToolOneHandScale},
  };
  // Called once the parts and the oneHandOnly group are in place, so that it works on the complete
  // layout.
  layout->SetUp(false);
}

}  // namespace scenes
