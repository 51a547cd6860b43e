// The settings' music: the tracks the player switched on, played one after another
// for ever.
#pragma once

#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/core/component.h"

class SoundPlayList : public eng::Component {
 public:
  // Uses the given source, or makes one on this object when given none.
  void Initialize(eng::AudioPlayer* audioSource);
  void AddSound(const eng::AudioClipPtr& clip);
  void RemoveSound(const eng::AudioClipPtr& clip);
  bool IsPlaying() const { return isPlaying_; }
  const std::vector<eng::AudioClipPtr>& PlayList() const { return playList; }
  eng::AudioPlayer* Source() const { return audioSource; }

  void Update() override;

 private:
  eng::AudioClipPtr GetNextSound() const;

  std::vector<eng::AudioClipPtr> playList;
  eng::AudioPlayer* audioSource = nullptr;
  bool isPlaying_ = false;
};
