// Opens popups by identifier, keeps the ones open in the order they were opened, closes
// the latest on the back key, and passes results back to the opener.
#pragma once

#include <vector>

#include "game/support/mono_singleton.h"
#include "game/app/popup.h"

class PopupMgr : public MonoSingleton<PopupMgr>, public Ubo::IInitializeble {
 public:
  using PopupId = ::PopupId;

  // Set in the scene.
  std::vector<Popup*> popups;

  void Initialize() override;
  void Show(PopupId id, Popup::PopupOpened popupOpened, Popup::PopupClosed popupClosed,
            const MaybeValues& inData);
  void Hide(PopupId id, bool canceled, const MaybeValues& outData);
  bool IsShowing(PopupId id) const;
  // Asks the most recently opened popup to close; false when none is listed.
  bool CloseOpenedPopup();
  int GetOpenPopupCount() const { return static_cast<int>(openedPopups.size()); }
  // Null when none has that identifier, without a message.
  Popup* GetPopupById(PopupId id) const;
  const std::vector<Popup*>& OpenedPopups() const { return openedPopups; }
  // Whether a popup covers the page: one listed as open, or one still animating away.
  bool AnyOnScreen() const;

 private:
  Popup* FindOrComplain(PopupId id) const;

  std::vector<Popup*> openedPopups;
};
