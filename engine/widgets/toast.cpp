/*
 * Runs a queue of messages through one panel that is built on first use. Show enqueues a message,
 * StartNext moves the front one into current_ and activates the object, and Update advances the
 * fade and calls StartNext again when the time is up. With nothing left to show, the object is
 * deactivated until the next Enqueue. FitPanel runs when a message starts and again after layout,
 * because it depends on the canvas size.
 */
#include "engine/widgets/toast.h"

#include <algorithm>
#include <utility>

#include "engine/core/engine.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image_widget.h"
#include "engine/widgets/object_ref.h"
#include "engine/widgets/text.h"

namespace eng {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kPadding = 16.0f;
constexpr float kWidthShare = 0.85f;   // of the screen, at most
constexpr float kHeightShare = 0.12f;  // from the bottom of the screen to the panel
constexpr int kFontSize = 24;

// The toast of this run; forgotten when the engine ends.
Toast* g_toast = nullptr;
ObjectRef g_toastObject;
// Clears both statics at the end of a run, so the next run builds its own toast.
void ForgetToast() {
  g_toast = nullptr;
  g_toastObject = {};
}

}  // namespace

Toast* Toast::Instance(bool create) {
  // The raw pointer is used only while the object reference beside it still tests true; otherwise
  // it is dropped. The two must be set and cleared together.
  if (g_toast && g_toastObject) return g_toast;
  g_toast = nullptr;
  // Queries pass false, so asking for the current message does not build a toast.
  if (!create || !Engine::HasCurrent()) return nullptr;
  Engine& engine = Engine::Current();
  GameObject* root = engine.ActiveScene().CreateObject("Toast");
  engine.DontDestroyOnLoad(*root);
  g_toast = root->AddComponent<Toast>();
  g_toastObject = ObjectRef(root);
  Engine::AddRunStateReset(&ForgetToast);
  g_toast->Build();
  return g_toast;
}

void Toast::Build() {
  GameObject& root = gameObject();
  root.AddComponent<Canvas>()->SetSortingOrder(kSortingOrder);
  root.AddComponent<CanvasScaler>();
  group_ = root.AddComponent<CanvasGroup>();
  group_->SetBlocksRaycasts(false);
  group_->SetInteractable(false);

  GameObject* panel = root.CreateChild("Panel");
  panel->transform().Place({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {}, {100, 40});
  panel_ = panel->AddComponent<ImageWidget>();
  panel_->SetColor({0.1f, 0.1f, 0.1f, 0.85f});
  panel_->SetRaycastTarget(false);

  GameObject* label = panel->CreateChild("Message");
  label->transform().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 40});
  text_ = label->AddComponent<Text>();
  text_->SetFontSize(kFontSize);
  text_->SetAlignment(TextAlignment::MiddleCenter);
  text_->SetRaycastTarget(false);
  // Starts inactive, which Enqueue takes as the sign that it may start a message at once.
  root.SetActive(false);
}

void Toast::Show(std::string message, ToastDuration duration) {
  Toast* toast = Instance(true);
  if (!toast) return;
  toast->Enqueue({std::move(message), duration == ToastDuration::Long ? kLongSeconds : kShortSeconds});
}

std::string Toast::CurrentMessage() {
  Toast* toast = Instance(false);
  return toast ? toast->current_ : std::string();
}

std::size_t Toast::WaitingCount() {
  Toast* toast = Instance(false);
  return toast ? toast->waiting_.size() : 0;
}

void Toast::Enqueue(Message message) {
  waiting_.push_back(std::move(message));
  // While a message is up it only queues; StartNext picks it up when the current one ends.
  if (current_.empty() && !gameObject().activeSelf()) StartNext();
}

void Toast::StartNext() {
  if (waiting_.empty()) {
    current_.clear();
    gameObject().SetActive(false);
    return;
  }
  Message next = std::move(waiting_.front());
  waiting_.pop_front();
  current_ = std::move(next.text);
  duration_ = next.seconds;
  shownFor_ = 0.0f;
  text_->SetText(current_);
  // Begins transparent, since the fade is not computed until the next Update.
  group_->SetAlpha(0.0f);
  gameObject().SetActive(true);
  FitPanel();
}

void Toast::Update() {
  // An empty message with nothing behind it is hidden here instead of running its full time.
  if (current_.empty() && waiting_.empty()) {
    gameObject().SetActive(false);
    return;
  }
  shownFor_ += Time::deltaTime();
  const float fadeIn = Clamp01(shownFor_ / kFadeSeconds);
  // For a 2 second message, 0.1 s gives a fade-in of 0.5, and 1.9 s gives a fade-out of 0.5. The
  // smaller of the two applies, so one formula covers both ends.
  const float fadeOut = Clamp01((duration_ - shownFor_) / kFadeSeconds);
  group_->SetAlpha(std::min(fadeIn, fadeOut));
  if (shownFor_ >= duration_) StartNext();
}

void Toast::FitPanel() {
  const Vec2 canvasSize = transform().size();
  // Repeated calls after layout cost nothing while both the message and the canvas size stay the
  // same.
  if (current_ == fittedMessage_ && canvasSize == fittedCanvas_) return;
  fittedMessage_ = current_;
  fittedCanvas_ = canvasSize;
  // The lower bound, 2 * 16 + 1 = 33, leaves the label at least one unit of width on a tiny
  // canvas.
  const float maxWidth = std::max(canvasSize.x * kWidthShare, 2 * kPadding + 1);
  RectTransform& label = text_->transform();
  // Width first (the longest line, or the widest the screen allows), then the height
  // that the wrapped lines take.
  const float natural = text_->PreferredSize().value_or(Vec2{}).x;
  // On a canvas 1000 wide the limit is 850: a text of 300 gets a panel of 332, while one of 900
  // gets 850 and wraps within 818.
  const float width = std::min(natural + 2 * kPadding, maxWidth);
  label.SetSizeDelta({width - 2 * kPadding, canvasSize.y});
  // Must be measured after the width is set, because the new rectangle makes the text lay itself
  // out again with its final line breaks.
  const float height = text_->PreferredSize().value_or(Vec2{}).y;
  label.SetSizeDelta({width - 2 * kPadding, height});
  RectTransform& panel = panel_->transform();
  panel.SetSizeDelta({width, height + 2 * kPadding});
  panel.SetAnchoredPosition({0, canvasSize.y * kHeightShare});
}

}  // namespace eng
