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
// A popup of the given kind with a window of `windowSize` canvas units.
template <class P = Popup>
P* BuildPopupFrame(eng::GameObject& layer, PopupId id, eng::Vec2 windowSize);
// Fills in the parts every popup shares; used by BuildPopupFrame.
void BuildPopupParts(Popup& popup, eng::Vec2 windowSize);

template <class P>
P* BuildPopupFrame(eng::GameObject& layer, PopupId id, eng::Vec2 windowSize) {
  eng::GameObject* root = layer.CreateChild(PopupIdName(id) + "Popup");
  root->transform().Stretch();
  P* popup = root->AddComponent<P>();
  popup->id = id;
  BuildPopupParts(*popup, windowSize);
  return popup;
}

}  // namespace scenes
