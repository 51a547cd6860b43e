// Base of every popup: a dimming background and a window that grows from nothing,
// played forwards to open and backwards to close, and the opener's closed callback.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/rect_transform.h"
#include "engine/tween/tween.h"
#include "engine/widgets/graphic.h"
#include "game/app/page_interfaces.h"
#include "game/app/values.h"

enum class PopupId : int {
  Empty = 0,
  Fail = 1,
  Pause = 2,
  StageList = 3,
  GameList = 4,
  ClearList = 5,
  HowTo = 6,
  Confirm = 7,
  Endless = 8,
};

std::string PopupIdName(PopupId id);

class Popup : public eng::Component, public Ubo::IInitializeble {
 public:
  using PopupOpened = std::function<void()>;
  using PopupClosed = std::function<void(bool cancelled, const MaybeValues& outData)>;

  // Set in the scene.
  PopupId id = PopupId::Empty;
  float backgroundAlpha = 0.35f;
  float animationDuration = 0.35f;
  eng::Graphic* background = nullptr;
  eng::RectTransform* uiContainer = nullptr;

  PopupId ID() const { return id; }
  bool IsShowing() const { return isShowing_; }
  // From a hide until the close animation has ended; further hides are ignored then.
  bool IsClosing() const { return isClosing_; }

  void Initialize() override;
  void Show() { Show(nullptr, nullptr, std::nullopt); }
  void Show(PopupOpened openedCallback, PopupClosed closedCallback, const MaybeValues& inData);
  void Hide(bool cancelled, const MaybeValues& outData);

  // The open and close animation; a popup without one closes only with cancelled true.
  virtual void InitializeAnimation();
  virtual void OnInitialized() {}
  virtual void OnShowing(const MaybeValues& /*inData*/) {}
  // The back key and a generic close.
  virtual void Close();

 protected:
  eng::Sequence sequenceAnimation;
  bool hasAnimation = false;

 private:
  void PlayAnimation(bool open);
  void OnClosedCallBack();

  PopupClosed closedCallback;
  MaybeValues outData;
  bool isShowing_ = false;
  bool isClosing_ = false;
};
