// The output a source plays through. A device makes voices, one per source; the
// frame loop calls Update once a frame. Game code sees only AudioSource and AudioSystem.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"

namespace eng {

enum class AudioBackend {
  Simulated,  // no output; sounds last their length in game time (tests, headless runs)
  OpenAl,     // the machine's sound device
};

// One playing slot of a device. Values arrive already clamped by AudioSource.
class AudioVoice {
 public:
  virtual ~AudioVoice() = default;

  // Stops whatever sounded and rewinds; null leaves the voice silent.
  virtual void SetClip(const AudioClipPtr& clip) = 0;
  // From the start of the clip, also when already playing or paused.
  virtual void Play() = 0;
  virtual void Stop() = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  virtual void SetLooping(bool looping) = 0;
  virtual void SetPitch(float pitch) = 0;
  virtual void SetGain(float gain) = 0;

  virtual bool IsPlaying() const = 0;
  virtual bool IsPaused() const = 0;
  // Seconds into the clip.
  virtual double Position() const = 0;
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  virtual std::unique_ptr<AudioVoice> CreateVoice() = 0;
  virtual void Update(float deltaSeconds) = 0;
  virtual AudioBackend Backend() const = 0;
  virtual std::string Description() const = 0;
  // How many clips' sounds the device holds in memory of its own.
  virtual std::size_t HeldClipCount() const { return 0; }
  // Whether the output is paused because nothing has played for a while (its mixer then
  // costs the machine nothing); a source that plays wakes it.
  virtual bool OutputPaused() const { return false; }
};

}  // namespace eng
