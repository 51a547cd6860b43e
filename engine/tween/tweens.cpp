/*
 * Builds tween cores, registers them with the current manager and hands back handles to them. The
 * typed overloads all go through one template, which checks the callbacks first and the manager
 * second, so a refused call logs one error and returns an empty handle. Sequences need only the
 * manager.
 */
#include "engine/tween/tweens.h"

#include <memory>
#include <utility>

#include "engine/core/log.h"
#include "engine/tween/sequence_core.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_tween_core.h"

namespace eng::Tweens {
namespace {

TweenManager* ManagerOrComplain() {
  TweenManager* manager = TweenManager::Current();
  if (!manager) Log::Error("[Tweens] No tween manager is installed: the tween is dropped");
  return manager;
}

template <class T>
Tween Make(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
  if (!getter || !setter) {
    Log::Error("[Tweens] A tween needs both a getter and a setter: the tween is dropped");
    return {};
  }
  TweenManager* manager = ManagerOrComplain();
  if (!manager) return {};
  auto core = std::make_shared<ValueTweenCore<T>>(std::move(getter), std::move(setter), end,
                                                  CheckedSeconds(static_cast<double>(duration), "duration"));
  // The handle below holds just a weak reference, so it does not keep the core alive once this
  // local pointer is gone.
  manager->Add(core);
  return Tween(std::weak_ptr<TweenCore>(core));
}

}  // namespace

Tween To(std::function<float()> getter, std::function<void(float)> setter, float end,
         float duration) {
  return Make(std::move(getter), std::move(setter), end, duration);
}

Tween To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end,
         float duration) {
  return Make(std::move(getter), std::move(setter), end, duration);
}

Tween To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end,
         float duration) {
  return Make(std::move(getter), std::move(setter), end, duration);
}

Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
         float duration) {
  return Make(std::move(getter), std::move(setter), end, duration);
}

Tween AlphaTo(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
              float duration) {
  // Tested before wrapping: a lambda around an empty function is itself non-empty and would pass
  // the check in Make. Passing nulls on reuses its error path.
  if (!getter || !setter) return Make<float>(nullptr, nullptr, endAlpha, duration);
  auto alpha = [getter] { return getter().a; };
  // Both lambdas copy the getter because each needs it. With a current colour of (1, 0, 0, 1), a
  // step to 0.5 writes (1, 0, 0, 0.5).
  auto setAlpha = [getter, setter](float a) {
    Color c = getter();
    c.a = a;
    setter(c);
  };
  return Make<float>(alpha, setAlpha, endAlpha, duration);
}

Sequence NewSequence() {
  TweenManager* manager = ManagerOrComplain();
  if (!manager) return {};
  auto core = std::make_shared<SequenceCore>();
  manager->Add(core);
  return Sequence(core);
}

}  // namespace eng::Tweens
