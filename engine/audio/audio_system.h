// Owns the sound output and makes the sources. Asked for the real device, it falls back
// to the simulated one, with one warning, when no sound device opens: the game then runs
// silent with the same timing. The device is opened when first needed (the first source,
// or a question about it), not when the system is made, so opening the sound output does
// not hold up the first frame of a page that plays nothing.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/waiting_sources.h"

namespace eng {

struct AudioSystemOptions {
  AudioBackend backend = AudioBackend::OpenAl;
  // Which OpenAL output; empty for the system's default.
  std::string deviceName{};
};

class AudioSystem {
 public:
  explicit AudioSystem(const AudioSystemOptions& options = {});
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  std::unique_ptr<AudioSource> CreateSource();
  // Once a frame, with the frame's game time: starts the sources whose later clip arrived;
  // nothing before the device is open.
  void Update(float deltaSeconds);

  AudioBackend Backend() const { return Device().Backend(); }
  bool IsSilent() const { return Backend() == AudioBackend::Simulated; }
  std::string DeviceDescription() const { return Device().Description(); }
  std::size_t HeldClipCount() const { return Device().HeldClipCount(); }
  bool OutputPaused() const { return Device().OutputPaused(); }

 private:
  AudioDevice& Device() const;

  AudioSystemOptions options_;
  mutable std::shared_ptr<AudioDevice> device_;
  std::shared_ptr<WaitingSources> waiting_ = std::make_shared<WaitingSources>();
};

}  // namespace eng
