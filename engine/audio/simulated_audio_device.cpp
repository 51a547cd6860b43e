/*
 * Plays clips by arithmetic alone. A voice and the device share one state record: the voice
 * changes it on request, and Update moves its position on. The voice owns the record while the
 * device's list holds it weakly, so dropping the voice is enough to retire it.
 */
#include "engine/audio/simulated_audio_device.h"

#include "engine/audio/playback.h"

namespace eng {

struct SimulatedAudioDevice::VoiceState {
  AudioClipPtr clip;
  double position = 0.0;
  float pitch = 1.0f;
  float gain = 1.0f;
  bool looping = false;
  bool playing = false;
  bool paused = false;
};

namespace {

using VoiceState = SimulatedAudioDevice::VoiceState;

bool HasSound(const VoiceState& s) {
  return s.clip && s.clip->LengthSeconds() > 0.0;
}

class SimulatedVoice final : public AudioVoice {
 public:
  explicit SimulatedVoice(std::shared_ptr<VoiceState> state) : s_(std::move(state)) {}

  void SetClip(const AudioClipPtr& clip) override {
    // Clearing the playing flag before the swap keeps the rule that a playing voice has a clip
    // with sound, which Update relies on when it reads the length without a null test.
    Stop();
    s_->clip = clip;
  }
  void Play() override {
    s_->position = 0.0;
    s_->paused = false;
    // An empty clip has nothing to sound, so it is over as soon as it starts.
    s_->playing = HasSound(*s_);
  }
  void Stop() override {
    s_->playing = false;
    s_->paused = false;
    s_->position = 0.0;
  }
  void Pause() override {
    if (!s_->playing) return;
    s_->playing = false;
    s_->paused = true;
  }
  void Resume() override {
    // Only Pause on a playing voice sets this flag, so Resume cannot start a stopped voice or one
    // without sound.
    if (!s_->paused) return;
    s_->paused = false;
    s_->playing = true;
  }
  void SetLooping(bool looping) override { s_->looping = looping; }
  void SetPitch(float pitch) override { s_->pitch = pitch; }
  void SetGain(float gain) override { s_->gain = gain; }

  bool IsPlaying() const override { return s_->playing; }
  bool IsPaused() const override { return s_->paused; }
  double Position() const override { return s_->position; }

 private:
  std::shared_ptr<VoiceState> s_;
};

}  // namespace

std::unique_ptr<AudioVoice> SimulatedAudioDevice::CreateVoice() {
  auto state = std::make_shared<VoiceState>();
  // The list takes its weak reference before the state is moved into the voice.
  voices_.push_back(state);
  return std::make_unique<SimulatedVoice>(std::move(state));
}

void SimulatedAudioDevice::Update(float deltaSeconds) {
  // Records of voices destroyed since the last update leave the list here.
  std::erase_if(voices_, [](const auto& v) { return v.expired(); });
  for (const auto& weak : voices_) {
    auto s = weak.lock();
    if (!s || !s->playing) continue;
    PlaybackStep step = AdvancePlayback(s->position, s->clip->LengthSeconds(), s->pitch,
                                        static_cast<double>(deltaSeconds), s->looping);
    s->position = step.position;
    // The position is already back at 0. A 2 s clip at pitch 2 gets here after 1 s of game time.
    if (step.finished) s->playing = false;
  }
}

}  // namespace eng
