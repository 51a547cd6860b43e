/*
 * Passes playback calls on to a device voice, except while the clip's file is still to come. Play
 * then asks for the file, marks the source as waiting and joins the shared list; StartArrived goes
 * through that list once a frame, and StartIfArrived gives an arrived clip to the voice and plays
 * it. SetClip, Stop and Pause each cancel the wait.
 */
#include "engine/audio/audio_source.h"

#include <utility>

#include "engine/audio/audio_device.h"
#include "engine/audio/playback.h"
#include "engine/audio/waiting_sources.h"

namespace eng {

AudioSource::AudioSource(std::shared_ptr<AudioDevice> device, std::unique_ptr<AudioVoice> voice,
                         std::shared_ptr<WaitingSources> waiting)
    : device_(std::move(device)), voice_(std::move(voice)), waiting_(std::move(waiting)) {
  voice_->SetLooping(loop_);
  voice_->SetPitch(pitch_);
  ApplyGain();
}

// The waiting list holds plain pointers, so a source must leave it before it is gone.
AudioSource::~AudioSource() { StopWaiting(); }

void AudioSource::SetClip(AudioClipPtr clip) {
  StopWaiting();
  clip_ = std::move(clip);
  // The voice gets a later clip only once its samples are here.
  voice_->SetClip(clip_ && clip_->HasArrived() ? clip_ : nullptr);
}

void AudioSource::Play() {
  if (clip_ && !clip_->HasArrived()) {
    voice_->Stop();
    clip_->Request();
    waitingForClip_ = true;
    if (waiting_) waiting_->Add(this);
    // The file may be here already; then the source starts now and leaves the list again.
    StartIfArrived();
    return;
  }
  voice_->Play();
}

bool AudioSource::StartIfArrived() {
  if (!waitingForClip_) return true;
  if (!clip_ || !clip_->TryArrive()) return false;
  StopWaiting();
  // SetClip left the voice empty while the file was missing.
  voice_->SetClip(clip_);
  voice_->Play();
  return true;
}

void AudioSource::StopWaiting() {
  waitingForClip_ = false;
  if (waiting_) waiting_->Remove(this);
}

void AudioSource::Stop() {
  StopWaiting();
  voice_->Stop();
}
void AudioSource::Pause() {
  StopWaiting();
  voice_->Pause();
}
void AudioSource::Resume() {
  voice_->Resume();
}
bool AudioSource::IsPlaying() const {
  return waitingForClip_ || voice_->IsPlaying();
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

void WaitingSources::StartArrived() {
  // A source that starts removes itself from sources_, so the loop runs over a copy; the lookup
  // skips one that has left meanwhile without touching it.
  const std::vector<AudioSource*> waiting = sources_;
  for (AudioSource* source : waiting)
    if (std::find(sources_.begin(), sources_.end(), source) != sources_.end()) source->StartIfArrived();
}

}  // namespace eng
