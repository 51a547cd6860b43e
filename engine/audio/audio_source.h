// Something that plays one clip at a time: an effect slot, the music, a play list.
// Made by AudioSystem::CreateSource; keeps its device alive while it exists.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace eng {

class AudioDevice;
class AudioVoice;
class WaitingSources;

class AudioSource {
 public:
  // `waiting`: where the source waits for a later clip's file (AudioSystem's list); without
  // one, a later clip starts only from StartIfArrived.
  AudioSource(std::shared_ptr<AudioDevice> device, std::unique_ptr<AudioVoice> voice,
              std::shared_ptr<WaitingSources> waiting = nullptr);
  ~AudioSource();
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  // Any new clip, even the same one, stops what was sounding and rewinds.
  void SetClip(AudioClipPtr clip);
  const AudioClipPtr& Clip() const { return clip_; }

  // Starts the clip from its beginning; without a clip nothing plays. A later clip whose
  // file has not arrived is asked for and starts when it does; meanwhile the source counts
  // as playing, so a play list does not skip it.
  void Play();
  // Whether Play waits for the clip's file.
  bool IsWaiting() const { return waitingForClip_; }
  // Starts a waiting clip whose file has arrived; true once it no longer waits.
  bool StartIfArrived();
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
  void StopWaiting();

  // Declared first so that it is destroyed last, after the voice that belongs to it.
  std::shared_ptr<AudioDevice> device_;
  std::unique_ptr<AudioVoice> voice_;
  AudioClipPtr clip_;
  std::shared_ptr<WaitingSources> waiting_;
  bool waitingForClip_ = false;
  bool loop_ = false;
  float pitch_ = 1.0f;
  float volume_ = 1.0f;
  bool mute_ = false;
};

}  // namespace eng
