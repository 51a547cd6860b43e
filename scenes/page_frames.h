// The frames the pages and popups are built in: a page is a full-screen object with its
// identifier; a popup has a dimming background and a window that grows from nothing.
#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "game/app/game_screen.h"
#include "game/app/popup.h"

namespace scenes {

// A page with a background of `color` and its name as a heading.
Ubo::GameScreen* BuildPageFrame(eng::GameObject& canvas, Ubo::ScreenId id, eng::Color color);
// A popup of the given kind, stretched over `layer`, with nothing in it yet.
template <class P = Popup>
P* BuildPopupRoot(eng::GameObject& layer, PopupId id) {
  eng::GameObject* root = layer.CreateChild(PopupIdName(id) + "Popup");
  root->transform().Stretch();
  P* popup = root->AddComponent<P>();
  popup->id = id;
  return popup;
}
// The parts every popup shares: the dimming background and a window of `windowSize` canvas
// units with its shadow and face, which becomes the popup's container. Returns the window.
eng::GameObject& BuildPopupWindow(Popup& popup, eng::Vec2 windowSize);
// A popup of the given kind whose window is headed by the popup's name.
template <class P = Popup>
P* BuildPopupFrame(eng::GameObject& layer, PopupId id, eng::Vec2 windowSize);
// Fills in a window headed by the popup's name; used by BuildPopupFrame.
void BuildPopupParts(Popup& popup, eng::Vec2 windowSize);

template <class P>
P* BuildPopupFrame(eng::GameObject& layer, PopupId id, eng::Vec2 windowSize) {
  P* popup = BuildPopupRoot<P>(layer, id);
  BuildPopupParts(*popup, windowSize);
  return popup;
}

}  // namespace scenes
