// Sparks that appear at random places and times inside a rectangle: one spark fills in,
// fades out and goes back to its pool; the controller places them; the random player
// decides when.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/vec.h"
#include "engine/tween/tween.h"
#include "game/app/obj_pool.h"
#include "game/app/page_interfaces.h"

namespace eng {
class ImageWidget;
class RectTransform;
}  // namespace eng

class Starfire : public eng::Component {
 public:
  // Its image; found on the spark's own object when not set.
  eng::ImageWidget* image = nullptr;

  // Fills the picture in, waits, fades it out, then rewinds and goes back to `pool`. A
  // spark played again meanwhile starts over from its starting fill.
  void Play(eng::Vec2 localPosition, float fillDuration, float fadeDelay, float fadeDuration,
            MonoObjPool<Starfire>* pool);
  // Rewinds and stops the running sequence without giving the spark back.
  void Stop();

  const eng::Sequence& RunningSequence() const { return sequence; }

 private:
  eng::Sequence sequence;
};

class StarfireController : public eng::Component, public Ubo::IInitializeble {
 public:
  // Set in the scene.
  eng::Prefab<Starfire> starfireTemplate;

  void Initialize() override;
  // A spark at a random point of the rectangle: filled over 1 s, faded over 0.5 s.
  void PlayStarfire();
  // Every spark back to the pool, stopped first so none comes back a second time.
  void CollectionAll();

  MonoObjPool<Starfire>* Pool() const { return starfirePool.get(); }

 private:
  std::unique_ptr<MonoObjPool<Starfire>> starfirePool;
  eng::RectTransform* rectTransform = nullptr;
};

class StarfireRandomPlayer : public eng::Component {
 public:
  // Set in the scene.
  StarfireController* starfireController = nullptr;
  float minPlayDuration = 0.5f;
  float maxPlayDuration = 5.0f;

  void Update() override;

 private:
  float elapsedTime = 0.0f;
  float randomPlayDuration = 0.0f;
};
