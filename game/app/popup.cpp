/*
 * Runs a popup from set-up through opening to closing. Initialize builds one paused animation,
 * which Show plays forwards and an uncancelled Hide plays backwards; a timer then reports the
 * result to the opener and switches the object off. A cancelled Hide does both at once. The
 * showing and closing flags keep repeated calls from answering the opener twice.
 */
#include "game/app/popup.h"

#include "engine/core/engine.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tweens.h"
#include "game/app/popup_mgr.h"
#include "game/support/expansion_method.h"

std::string PopupIdName(PopupId id) {
  switch (id) {
    case PopupId::Empty: return "Empty";
    case PopupId::Fail: return "Fail";
    case PopupId::Pause: return "Pause";
    case PopupId::StageList: return "StageList";
    case PopupId::GameList: return "GameList";
    case PopupId::ClearList: return "ClearList";
    case PopupId::HowTo: return "HowTo";
    case PopupId::Confirm: return "Confirm";
    case PopupId::Endless: return "Endless";
  }
  return std::to_string(static_cast<int>(id));
}

void Popup::Initialize() {
  OnInitialized();
  InitializeAnimation();
}

void Popup::InitializeAnimation() {
  // The target is taken from the background's colour before its alpha is set to 0 for the closed
  // state.
  const eng::Color target = ExpansionMethod::NewAlpha(background->color(), backgroundAlpha);
  ExpansionMethod::SetAlpha(*background, 0.0f);
  uiContainer->SetLocalScale({0, 0, 1});
  // The three tweens run side by side, so the whole sequence lasts one animationDuration. Turning
  // auto-kill off keeps it for every later opening and closing.
  sequenceAnimation = eng::Tweens::NewSequence()
                          .Append(eng::Tweens::ColorTo(*background, target, animationDuration))
                          .Join(eng::Tweens::ScaleXTo(*uiContainer, 1.0f, animationDuration))
                          .Join(eng::Tweens::ScaleYTo(*uiContainer, 1.0f, animationDuration))
                          .SetEase(eng::Ease::InOutQuart)
                          .SetAutoKill(false)
                          .SetTarget(Lifetime())
                          .Pause();
  hasAnimation = true;
}

void Popup::Show(PopupOpened openedCallback, PopupClosed closedCallback_, const MaybeValues& inData) {
  // A show while the popup is already up is ignored along with its callbacks, so the first opener
  // keeps its answer.
  if (isShowing_) return;
  isShowing_ = true;
  gameObject().SetActive(true);
  if (openedCallback) openedCallback();
  closedCallback = std::move(closedCallback_);
  PlayAnimation(true);
  OnShowing(inData);
}

void Popup::Hide(bool cancelled, const MaybeValues& outData_) {
  // A second hide while closing would answer the opener twice.
  if (!isShowing_ || isClosing_) return;
  if (cancelled) {
    isShowing_ = false;
    if (closedCallback) closedCallback(true, outData_);
    gameObject().SetActive(false);
    return;
  }
  // Kept in a member because the opener is answered only after the closing animation.
  outData = outData_;
  // Set only when there is an animation, since OnClosedCallBack, which clears it, is scheduled
  // only then.
  isClosing_ = hasAnimation;
  PlayAnimation(false);
}

void Popup::PlayAnimation(bool open) {
  if (!hasAnimation) return;
  if (open) {
    sequenceAnimation.Rewind();
    sequenceAnimation.PlayForward();
  } else {
    sequenceAnimation.PlayBackwards();
    // The delay equals the sequence's length, so the callback comes as the backward run ends.
    eng::Engine::Current().Invoke(animationDuration, [this] { OnClosedCallBack(); }, Lifetime());
  }
}

void Popup::OnClosedCallBack() {
  isShowing_ = false;
  isClosing_ = false;
  if (closedCallback) closedCallback(false, outData);
  gameObject().SetActive(false);
}

// Goes through the manager, which keeps the list of open popups, instead of calling Hide directly.
void Popup::Close() { PopupMgr::Instance()->Hide(ID(), false, std::nullopt); }
