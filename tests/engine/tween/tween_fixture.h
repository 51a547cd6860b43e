// A manager of its own for each test, one float to tween, and a log of callback names.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"

namespace eng {

class TweenFixture : public ::testing::Test {
 protected:
  TweenManager manager;
  TweenManagerScope scope{manager};
  float value = 0.0f;
  std::vector<std::string> events;

  Tween ValueTo(float end, float duration) {
    return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
        .SetEase(Ease::Linear);
  }
  // A callback that records `name`.
  TweenCallback Note(std::string name) {
    return [this, name] { events.push_back(name); };
  }
  // `seconds` of game time in `frames` equal updates.
  void Run(float seconds, int frames = 1) {
    for (int i = 0; i < frames; ++i) manager.Update(seconds / static_cast<float>(frames));
  }
};

}  // namespace eng
