// Something that plays one clip at a time: an effect slot, the music, a play list.
// Made by AudioSystem::CreateSource; keeps its device alive while it exists.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace eng {

class AudioDevice;
class AudioVoice;

class AudioSource {
 public:
  AudioSource(std::shared_ptr<AudioDevice> device, std::unique_ptr<AudioVoice> voice);
  ~AudioSource();
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  // Any new clip, even the same one, stops what was sounding and rewinds.
  void SetClip(AudioClipPtr clip);
  const AudioClipPtr& Clip() const { return clip_; }

  // Starts the clip from its beginning; without a clip nothing plays.
  void Play();
  void Stop();
  // Pause keeps the position for Resume; Play after Pause starts over.
  void Pause();
  void Resume();
  // False while paused, stopped, or after a non-looping clip has ended.
  bool IsPlaying() const;
  bool IsPaused() const;
  // Seconds into the clip.
  double Time() const;

  void SetLoop(bool loop);
  bool Loop() const { return loop_; }
  // Speed and pitch together: 2 plays an octave higher in half the time.
  void SetPitch(float pitch);
  float Pitch() const { return pitch_; }
  // 0..1.
  void SetVolume(float volume);
  float Volume() const { return volume_; }
  // Silences the source without stopping it; the volume is kept.
  void SetMute(bool mute);
  bool Mute() const { return mute_; }

 private:
  void ApplyGain();

  // Declared first so that it is destroyed last, after the voice that belongs to it.
  std::shared_ptr<AudioDevice> device_;
  std::unique_ptr<AudioVoice> voice_;
  AudioClipPtr clip_;
  bool loop_ = false;
  float pitch_ = 1.0f;
  float volume_ = 1.0f;
  bool mute_ = false;
};

}  // namespace eng
