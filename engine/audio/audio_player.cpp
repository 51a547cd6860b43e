/*
 * A component picks its audio system once, at construction, so one made before the engine's audio
 * exists keeps its private simulated system for life.
 */
#include "engine/audio/audio_player.h"

#include "engine/audio/engine_audio.h"

namespace eng {

AudioPlayer::AudioPlayer() {
  AudioSystem* system = EngineAudio::Current();
  if (!system) {
    ownSystem_ = std::make_unique<AudioSystem>(AudioSystemOptions{AudioBackend::Simulated, {}});
    system = ownSystem_.get();
  }
  source_ = system->CreateSource();
}

AudioPlayer::~AudioPlayer() = default;

void AudioPlayer::Awake() {
  if (playOnAwake) source_->Play();
}

void AudioPlayer::OnDisable() { source_->Stop(); }

}  // namespace eng
