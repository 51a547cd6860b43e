// A short message near the bottom of the screen, over everything else, that goes away by
// itself; the pointer passes through it. Messages shown while one is up wait their turn.
// The toast lives in its own canvas that survives scene loads.
#pragma once

#include <deque>
#include <string>

#include "engine/core/component.h"
#include "engine/core/vec.h"
#include "engine/widgets/post_layout.h"

namespace eng {

class CanvasGroup;
class GameObject;
class ImageWidget;
class Text;

enum class ToastDuration { Short, Long };

class Toast : public Component, public IPostLayout {
 public:
  // Seconds on screen, as phones show them.
  static constexpr float kShortSeconds = 2.0f;
  static constexpr float kLongSeconds = 3.5f;
  static constexpr int kSortingOrder = 30000;

  // Shows a message with the running engine (does nothing without one).
  static void Show(std::string message, ToastDuration duration = ToastDuration::Short);
  // The message on screen now, or empty.
  static std::string CurrentMessage();
  // Messages waiting behind the one on screen.
  static std::size_t WaitingCount();

  void Update() override;
  // Sizes the panel to the message once the canvas has its size for this frame.
  void AfterLayout() override { FitPanel(); }

 private:
  struct Message {
    std::string text;
    float seconds;
  };
  static Toast* Instance(bool create);
  void Build();
  void Enqueue(Message message);
  void StartNext();
  void FitPanel();

  std::deque<Message> waiting_;
  std::string current_;
  float shownFor_ = 0.0f;
  float duration_ = 0.0f;
  std::string fittedMessage_;
  Vec2 fittedCanvas_;
  CanvasGroup* group_ = nullptr;
  ImageWidget* panel_ = nullptr;
  Text* text_ = nullptr;
};

}  // namespace eng
