// Plays a short built-in animation in place of a video: it runs for its length in game
// time, drives whatever the scene hung on `onFrame`, and reports each time it reaches
// its end (where a clip would loop), as a phone's video player does.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"

namespace eng {

class VideoPlayer : public Component {
 public:
  // Seconds; set in the scene.
  float length = 2.0f;
  // Called every frame while playing with the time into the clip.
  std::function<void(float seconds)> onFrame;

  void AddLoopPointReached(std::function<void(VideoPlayer&)> handler) {
    loopPointReached_.push_back(std::move(handler));
  }
  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  float time() const { return time_; }

  void Update() override;

 private:
  std::vector<std::function<void(VideoPlayer&)>> loopPointReached_;
  bool playing_ = false;
  float time_ = 0.0f;
};

}  // namespace eng
