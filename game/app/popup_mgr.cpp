/*
 * Finds popups by identifier in the list set in the scene and forwards show and hide requests to
 * them, keeping a second list of the open ones in opening order. A popup leaves that second list
 * as soon as its hide is requested, although it may still be animating away, so being listed and
 * being visible can differ for a moment.
 */
#include "game/app/popup_mgr.h"

#include <algorithm>

#include "engine/core/log.h"

void PopupMgr::Initialize() {
  for (Popup* popup : popups) {
    popup->OnInitialized();
    popup->InitializeAnimation();
    popup->gameObject().SetActive(false);
  }
}

Popup* PopupMgr::GetPopupById(PopupId id) const {
  for (Popup* popup : popups)
    if (popup->ID() == id) return popup;
  return nullptr;
}

// Logs an unknown identifier and returns null, which callers must check before using the result.
Popup* PopupMgr::FindOrComplain(PopupId id) const {
  Popup* popup = GetPopupById(id);
  if (!popup) eng::Log::Error("[PopupMgr] Popup with id " + PopupIdName(id) + " does not exist");
  return popup;
}

void PopupMgr::Show(PopupId id, Popup::PopupOpened popupOpened, Popup::PopupClosed popupClosed,
                    const MaybeValues& inData) {
  // A popup still animating away also counts as showing, so a request made then is dropped and its
  // callbacks are discarded.
  Popup* popup = FindOrComplain(id);
  // A popup already up keeps its opener and its one place in the list.
  if (!popup || popup->IsShowing()) return;
  popup->Show(std::move(popupOpened), std::move(popupClosed), inData);
  openedPopups.push_back(popup);
}

void PopupMgr::Hide(PopupId id, bool canceled, const MaybeValues& outData) {
  Popup* popup = FindOrComplain(id);
  if (!popup) return;
  popup->Hide(canceled, outData);
  auto it = std::find(openedPopups.begin(), openedPopups.end(), popup);
  // A repeated hide finds the popup already gone from the list, and erasing the end iterator would
  // be undefined.
  if (it != openedPopups.end()) openedPopups.erase(it);
}

bool PopupMgr::IsShowing(PopupId id) const {
  Popup* popup = FindOrComplain(id);
  return popup && popup->IsShowing();
}

bool PopupMgr::AnyOnScreen() const {
  if (!openedPopups.empty()) return true;
  return std::any_of(popups.begin(), popups.end(), [](const Popup* popup) { return popup->gameObject().activeSelf(); });
}

bool PopupMgr::CloseOpenedPopup() {
  if (openedPopups.empty()) return false;
  // Close is virtual and by default leads back to Hide, which removes the entry. The press counts
  // as handled whatever an override does.
  openedPopups.back()->Close();
  return true;
}
