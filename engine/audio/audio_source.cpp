/*
 * Keeps one source's settings and passes them to the device's voice, which holds the playing state
 * itself. Pitch and volume are clamped here before the voice sees them, and volume and mute meet
 * in a single gain.
 */
#include "engine/audio/audio_source.h"

#include <utility>

#include "engine/audio/audio_device.h"
#include "engine/audio/playback.h"

namespace eng {

AudioSource::AudioSource(std::shared_ptr<AudioDevice> device, std::unique_ptr<AudioVoice> voice)
    : device_(std::move(device)), voice_(std::move(voice)) {
  // Pushes the defaults at once, so the voice agrees with the fields whatever it started with.
  voice_->SetLooping(loop_);
  voice_->SetPitch(pitch_);
  ApplyGain();
}

AudioSource::~AudioSource() = default;

void AudioSource::SetClip(AudioClipPtr clip) {
  clip_ = std::move(clip);
  voice_->SetClip(clip_);
}

void AudioSource::Play() {
  voice_->Play();
}
void AudioSource::Stop() {
  voice_->Stop();
}
void AudioSource::Pause() {
  voice_->Pause();
}
void AudioSource::Resume() {
  voice_->Resume();
}
bool AudioSource::IsPlaying() const {
  return voice_->IsPlaying();
}
bool AudioSource::IsPaused() const {
  return voice_->IsPaused();
}
double AudioSource::Time() const {
  return voice_->Position();
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  voice_->SetLooping(loop);
}

void AudioSource::SetPitch(float pitch) {
  pitch_ = ClampPitch(pitch);
  voice_->SetPitch(pitch_);
}

void AudioSource::SetVolume(float volume) {
  // The current volume goes in as the fallback, so a NaN changes nothing.
  volume_ = ClampVolume(volume, volume_);
  ApplyGain();
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  ApplyGain();
}

void AudioSource::ApplyGain() {
  voice_->SetGain(EffectiveGain(volume_, mute_));
}

}  // namespace eng
