// Internal to the tween library: a sequence, a timeline of steps (tweens and callbacks)
// placed at start times, whose parts run together wherever they overlap.
#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween_core.h"

namespace eng {

class SequenceCore final : public TweenCore {
 public:
  // Linear unless set: the parts play with their own eases, unbent.
  SequenceCore() { SetEase(Ease::Linear); }
  ~SequenceCore() override;

  // Each refuses, with a warning, once the sequence has started or sits in another one.
  void Append(const std::shared_ptr<TweenCore>& tween);
  // At the start time of the tween appended, joined or inserted last.
  void Join(const std::shared_ptr<TweenCore>& tween);
  void Insert(double time, const std::shared_ptr<TweenCore>& tween);
  void AppendCallback(TweenCallback callback);
  void InsertCallback(double time, TweenCallback callback);
  void AppendInterval(double seconds);
  // Moves everything placed so far later by `seconds`.
  void PrependInterval(double seconds);

  bool KillTargeting(const LifetimeToken& target) override;

 protected:
  bool Apply(double to, bool forward, bool runCallbacks) override;
  void Wrap(bool toEnd) override;
  void ClearStarted() override;

 private:
  struct Step {
    double start = 0.0;
    std::shared_ptr<TweenCore> tween;               // a tween step, or
    std::shared_ptr<const TweenCallback> callback;  // a callback step
    // Steps of no length: whether the sequence's time is past them.
    bool passed = false;
  };

  bool Editable() const;
  void AddStep(Step step);
  // Brings every step to the sequence time `time`, in time order moving forward and in
  // reverse order moving backward, so the earliest step has the last word going back.
  // False when it stopped after a step whose callbacks fell due.
  bool ShowTime(double time, bool forward, bool runCallbacks);
  bool ShowStep(Step& step, double time, bool forward, bool runCallbacks);

  std::vector<Step> steps_;  // by start time; equal times keep the order they were added in
  double lastInsertTime_ = 0.0;
};

}  // namespace eng
