// An audio source on a scene object. It stops when it is disabled or its object is
// hidden, as a sound belongs to what is on screen.
#pragma once

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/component.h"

namespace eng {

class AudioPlayer : public Component {
 public:
  AudioPlayer();
  ~AudioPlayer() override;

  bool playOnAwake = false;

  void SetClip(AudioClipPtr clip) { source_->SetClip(std::move(clip)); }
  const AudioClipPtr& Clip() const { return source_->Clip(); }
  void Play() { source_->Play(); }
  void Stop() { source_->Stop(); }
  bool IsPlaying() const { return source_->IsPlaying(); }
  void SetLoop(bool loop) { source_->SetLoop(loop); }
  bool Loop() const { return source_->Loop(); }
  void SetPitch(float pitch) { source_->SetPitch(pitch); }
  float Pitch() const { return source_->Pitch(); }
  void SetVolume(float volume) { source_->SetVolume(volume); }
  float Volume() const { return source_->Volume(); }
  void SetMute(bool mute) { source_->SetMute(mute); }
  AudioSource& source() { return *source_; }

  void Awake() override;
  void OnDisable() override;

 private:
  std::unique_ptr<AudioSystem> ownSystem_;  // only when no engine audio runs: silent
  std::unique_ptr<AudioSource> source_;
};

}  // namespace eng
