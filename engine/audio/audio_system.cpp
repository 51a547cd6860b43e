/*
 * Opens the output on the first call to Device() and keeps it, so the fallback is decided once.
 * Sources share that device and one waiting list, which Update serves before it advances the
 * device.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/openal_audio_device.h"
#include "engine/audio/simulated_audio_device.h"
#include "engine/core/log.h"

namespace eng {
namespace {

std::shared_ptr<AudioDevice> OpenDevice(const AudioSystemOptions& options) {
  if (options.backend == AudioBackend::OpenAl) {
    OpenAlDeviceResult opened = OpenOpenAlDevice(options.deviceName);
    if (opened.device) return opened.device;
    Log::Warning("No sound device could be opened (" + opened.error + "); the game runs silent");
  }
  return std::make_shared<SimulatedAudioDevice>();
}

}  // namespace

AudioSystem::AudioSystem(const AudioSystemOptions& options) : options_(options) {}

AudioDevice& AudioSystem::Device() const {
  if (!device_) device_ = OpenDevice(options_);
  return *device_;
}

std::unique_ptr<AudioSource> AudioSystem::CreateSource() {
  // Device() fills device_, so it must run before device_ is handed to the source.
  std::unique_ptr<AudioVoice> voice = Device().CreateVoice();
  return std::make_unique<AudioSource>(device_, std::move(voice), waiting_);
}

void AudioSystem::Update(float deltaSeconds) {
  waiting_->StartArrived();
  // Tests device_ itself, because Device() would open the output here.
  if (device_) device_->Update(deltaSeconds);
}

}  // namespace eng
