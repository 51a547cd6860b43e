/*
 * Advances a looping clip by game time, showing each moment through onFrame and telling the
 * handlers at each wrap.
 */
#include "engine/services/video_player.h"

#include <algorithm>

#include "engine/core/game_time.h"

namespace eng {

void VideoPlayer::Play() {
  playing_ = true;
  time_ = 0.0f;
  if (onFrame) onFrame(0.0f);
}

void VideoPlayer::Stop() {
  playing_ = false;
  time_ = 0.0f;
}

void VideoPlayer::Update() {
  if (!playing_) return;
  time_ += Time::deltaTime();
  if (onFrame) onFrame(std::min(time_, length));
  if (time_ < length) return;
  // With a length of 2, a time of 2.1 shows 2.0 and goes on from 0.1.
  time_ -= length;  // the clip loops until someone stops it
  // Copied so that a handler may add another during the loop.
  auto handlers = loopPointReached_;
  for (auto& handler : handlers) handler(*this);
}

}  // namespace eng
