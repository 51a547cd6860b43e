// A device without output: each sound lasts its clip's length divided by its pitch in
// game time, moved on by Update. Tests and headless runs use it, and so does a game that
// found no sound device, so timing is the same everywhere.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_device.h"

namespace eng {

class SimulatedAudioDevice final : public AudioDevice {
 public:
  struct VoiceState;  // shared by a voice and the device's list

  std::unique_ptr<AudioVoice> CreateVoice() override;
  void Update(float deltaSeconds) override;
  AudioBackend Backend() const override { return AudioBackend::Simulated; }
  std::string Description() const override { return "simulated audio (silent)"; }

 private:
  std::vector<std::weak_ptr<VoiceState>> voices_;
};

}  // namespace eng
