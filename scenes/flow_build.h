// What the pages and popups of the screen flow are built from: a page of a given kind,
// a popup with a localized title, buttons and texts whose words come from the
// localization files, and groups that fade a button with its label.
#pragma once

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/text.h"
#include "game/app/game_screen.h"
#include "game/app/popup.h"
#include "scenes/colors.h"
#include "scenes/page_frames.h"
#include "scenes/ui_build.h"

namespace scenes {

// Colours of the flow's pages beside the shared palette.
namespace flow_palette {
inline constexpr eng::Color kGlow = eng::Color::FromBytes(255, 214, 140, 150);
inline constexpr eng::Color kMoon = eng::Color::FromBytes(236, 232, 250);
inline constexpr eng::Color kMuted = eng::Color::FromBytes(120, 116, 136);
inline constexpr eng::Color kSoft = eng::Color::FromBytes(238, 232, 218);
inline constexpr eng::Color kSecondary = eng::Color::FromBytes(104, 150, 200);
}  // namespace flow_palette

// A full-screen page of kind T with a plain background.
template <class T>
T* MakePage(eng::GameObject& canvas, Ubo::ScreenId id, eng::Color background) {
  eng::GameObject* page = FullChild(canvas, Ubo::ScreenIdName(id) + "Screen");
  T* screen = page->AddComponent<T>();
  screen->id = id;
  AddImage(*FullChild(*page, "PageBackground"), background);
  return screen;
}

// A text whose words are the localized text of `key`.
eng::Text* AddLocalizedText(eng::GameObject& object, const std::string& key, int size, eng::Color color,
                            eng::TextAlignment alignment = eng::TextAlignment::MiddleCenter);

struct ButtonLook {
  eng::Color plate = palette::kAccent;
  eng::Color ink = palette::kAccentInk;
  int fontSize = 28;
  std::string icon;  // the icon font's name, empty for none
};

// A button with a localized label, calling `onClick`.
eng::Button* AddFlowButton(eng::GameObject& parent, const std::string& name, const std::string& labelKey,
                           eng::Vec2 anchor, eng::Vec2 offset, eng::Vec2 size, std::function<void()> onClick,
                           ButtonLook look = {});

// A transparent layer over the whole page that takes taps the page's own buttons do not:
// made after the texts and before the buttons, so the buttons stay on top.
void AddTapAnywhere(eng::GameObject& page, std::function<void()> onTap);

// A canvas group on the button's object, to fade it in with its label; starts transparent.
eng::CanvasGroup* FadeInGroup(eng::Button& button);

// A soft glow for a button made after it at the same place, so drawn under it; inactive
// until a page switches it on.
eng::GameObject* AddGlow(eng::GameObject& parent, const std::string& buttonName, eng::Vec2 anchor, eng::Vec2 offset,
                         eng::Vec2 buttonSize);

// A popup of kind T: a dimming background and a window with a localized title.
template <class T>
T* MakePopup(eng::GameObject& layer, PopupId id, eng::Vec2 windowSize, const std::string& titleKey);

// The parts MakePopup fills in, for any popup.
void BuildFlowPopupParts(Popup& popup, eng::Vec2 windowSize, const std::string& titleKey);

template <class T>
T* MakePopup(eng::GameObject& layer, PopupId id, eng::Vec2 windowSize, const std::string& titleKey) {
  T* popup = BuildPopupRoot<T>(layer, id);
  BuildFlowPopupParts(*popup, windowSize, titleKey);
  return popup;
}

}  // namespace scenes
