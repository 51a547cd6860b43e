#include "engine/audio/openal_audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#if __has_include(<AL/alext.h>)
#include <AL/alext.h>
#endif

#include <atomic>
#include <climits>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace eng {
namespace {

std::atomic<bool> gDeviceOpen{false};

// Sounds up to this long stay in the device once played: effects come back often and
// are small. Longer ones (music) are let go when no source holds them any more, so
// the tracks a session has played do not pile up.
constexpr double kKeptClipSeconds = 3.0;

// The output is paused once every source has been quiet this long, so a still page wakes
// no mixer; effects in quick succession do not stop and start it each time.
constexpr float kQuietSecondsBeforePause = 2.0f;

// Pausing the whole output is an OpenAL Soft extension; without it the output runs on.
class OutputPause {
 public:
  explicit OutputPause(ALCdevice* device) : device_(device) {
#ifdef ALC_SOFT_pause_device
    if (alcIsExtensionPresent(device, "ALC_SOFT_pause_device") == ALC_TRUE) {
      pause_ = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(device, "alcDevicePauseSOFT"));
      resume_ = reinterpret_cast<LPALCDEVICERESUMESOFT>(alcGetProcAddress(device, "alcDeviceResumeSOFT"));
    }
#endif
  }

  bool paused() const { return paused_; }
  void Pause() {
#ifdef ALC_SOFT_pause_device
    if (paused_ || !pause_ || !resume_) return;
    pause_(device_);
    paused_ = true;
#endif
  }
  void Resume() {
#ifdef ALC_SOFT_pause_device
    if (!paused_) return;
    resume_(device_);
    paused_ = false;
#endif
  }

 private:
  ALCdevice* device_;
  bool paused_ = false;
#ifdef ALC_SOFT_pause_device
  LPALCDEVICEPAUSESOFT pause_ = nullptr;
  LPALCDEVICERESUMESOFT resume_ = nullptr;
#endif
};

// What every voice needs to outlive: the context and the clips' buffers. Voices hold
// it, so sources are always deleted before the buffers and the context go.
class OpenAlShared {
 public:
  OpenAlShared(ALCdevice* device, ALCcontext* context) : device_(device), context_(context), pause_(device) {}
  OpenAlShared(const OpenAlShared&) = delete;
  OpenAlShared& operator=(const OpenAlShared&) = delete;

  ~OpenAlShared() {
    for (auto& [id, cached] : buffers_) alDeleteBuffers(1, &cached.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
    gDeviceOpen = false;
  }

  // The buffer holding a clip's sound for one more source, uploaded when no buffer holds
  // it yet; 0 when the clip has nothing to play or cannot be uploaded.
  ALuint Acquire(const AudioClipPtr& clip) {
    if (!clip || clip->FrameCount() == 0) return 0;
    auto it = buffers_.find(clip->Id());
    if (it == buffers_.end()) {
      const ALuint buffer = Upload(*clip);
      if (buffer == 0) return 0;
      it = buffers_.emplace(clip->Id(), Cached{clip, buffer, clip->LengthSeconds() <= kKeptClipSeconds}).first;
    }
    ++it->second.holders;
    return it->second.buffer;
  }

  // A source no longer plays the clip (its buffer is already detached from the source).
  void Release(const AudioClip& clip) {
    auto it = buffers_.find(clip.Id());
    if (it == buffers_.end()) return;
    if (--it->second.holders > 0 || it->second.kept) return;
    alDeleteBuffers(1, &it->second.buffer);
    buffers_.erase(it);
  }

  // A clip nobody holds any more cannot be attached to a source, so its buffer can go.
  void ReclaimUnusedBuffers() {
    std::erase_if(buffers_, [](auto& entry) {
      if (!entry.second.clip.expired()) return false;
      alDeleteBuffers(1, &entry.second.buffer);
      return true;
    });
  }

  std::size_t BufferCount() const { return buffers_.size(); }

  void AddSource(ALuint source) { sources_.push_back(source); }
  void RemoveSource(ALuint source) { std::erase(sources_, source); }

  // Before a source starts to sound.
  void WakeOutput() {
    quietSeconds_ = 0.0f;
    pause_.Resume();
  }
  // Once a frame: the output pauses after every source has been quiet for a while.
  void PauseOutputWhenQuiet(float deltaSeconds) {
    if (pause_.paused()) return;
    if (AnySourcePlaying()) {
      quietSeconds_ = 0.0f;
      return;
    }
    quietSeconds_ += deltaSeconds;
    if (quietSeconds_ >= kQuietSecondsBeforePause) pause_.Pause();
  }
  bool OutputPaused() const { return pause_.paused(); }

 private:
  struct Cached {
    std::weak_ptr<const AudioClip> clip;
    ALuint buffer = 0;
    bool kept = false;  // stays after its last source lets go
    int holders = 0;    // sources that have it attached
  };

  // The device keeps its own copy, so a clip decoded for it is not kept in memory too.
  static ALuint Upload(const AudioClip& clip) {
    ALuint uploaded = 0;
    clip.ReadSamples([&](std::span<const std::int16_t> samples) { uploaded = Upload(clip, samples); });
    return uploaded;
  }

  static ALuint Upload(const AudioClip& clip, std::span<const std::int16_t> samples) {
    std::size_t bytes = samples.size() * sizeof(std::int16_t);
    if (bytes > static_cast<std::size_t>(INT_MAX)) {
      Log::Warning("Audio clip " + clip.Name() + " is too long to play");
      return 0;
    }
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) {
      Log::Warning("Audio clip " + clip.Name() + ": no sound buffer left");
      return 0;
    }
    ALenum format = clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(bytes), clip.SampleRate());
    if (alGetError() != AL_NO_ERROR) {
      Log::Warning("Audio clip " + clip.Name() + " could not be uploaded to the sound device");
      alDeleteBuffers(1, &buffer);
      return 0;
    }
    return buffer;
  }

  bool AnySourcePlaying() const {
    for (ALuint source : sources_) {
      ALint state = AL_STOPPED;
      alGetSourcei(source, AL_SOURCE_STATE, &state);
      if (state == AL_PLAYING) return true;
    }
    return false;
  }

  ALCdevice* device_;
  ALCcontext* context_;
  std::unordered_map<std::uint64_t, Cached> buffers_;
  std::vector<ALuint> sources_;
  OutputPause pause_;
  float quietSeconds_ = 0.0f;
};

// A source of the device. Its clip's sound is uploaded when it first plays, not when it is
// chosen, so a clip set and never played costs nothing.
class OpenAlVoice final : public AudioVoice {
 public:
  explicit OpenAlVoice(std::shared_ptr<OpenAlShared> shared) : shared_(std::move(shared)) {
    alGetError();
    alGenSources(1, &source_);
    if (alGetError() != AL_NO_ERROR) {
      source_ = 0;
      Log::Warning("No more OpenAL sources; a sound source stays silent");
      return;
    }
    // Sounds are not placed in space: every source sits on the listener.
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source_, AL_POSITION, 0.0f, 0.0f, 0.0f);
    shared_->AddSource(source_);
  }
  OpenAlVoice(const OpenAlVoice&) = delete;
  OpenAlVoice& operator=(const OpenAlVoice&) = delete;

  ~OpenAlVoice() override {
    if (source_ == 0) return;
    alSourceStop(source_);
    Detach();
    shared_->RemoveSource(source_);
    alDeleteSources(1, &source_);
  }

  void SetClip(const AudioClipPtr& clip) override {
    if (source_ == 0) return;
    alSourceStop(source_);
    if (clip != clip_) Detach();
    clip_ = clip;
  }
  void Play() override {
    if (source_ == 0) return;
    alSourceStop(source_);
    if (!attached_ && clip_) Attach();
    if (!attached_) return;
    shared_->WakeOutput();
    alSourcePlay(source_);
  }
  void Stop() override {
    if (source_ != 0) alSourceStop(source_);
  }
  void Pause() override {
    if (State() == AL_PLAYING) alSourcePause(source_);
  }
  void Resume() override {
    if (State() != AL_PAUSED) return;
    shared_->WakeOutput();
    alSourcePlay(source_);
  }
  void SetLooping(bool looping) override {
    if (source_ != 0) alSourcei(source_, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
  }
  void SetPitch(float pitch) override {
    if (source_ != 0) alSourcef(source_, AL_PITCH, pitch);
  }
  void SetGain(float gain) override {
    if (source_ != 0) alSourcef(source_, AL_GAIN, gain);
  }

  bool IsPlaying() const override { return State() == AL_PLAYING; }
  bool IsPaused() const override { return State() == AL_PAUSED; }
  double Position() const override {
    if (source_ == 0) return 0.0;
    ALfloat seconds = 0.0f;
    alGetSourcef(source_, AL_SEC_OFFSET, &seconds);
    return static_cast<double>(seconds);
  }

 private:
  ALint State() const {
    if (source_ == 0) return AL_STOPPED;
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state;
  }

  void Attach() {
    const ALuint buffer = shared_->Acquire(clip_);
    if (buffer == 0) return;
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
    attached_ = true;
  }

  // OpenAL keeps a buffer that a source holds, so the source lets go of it first.
  void Detach() {
    if (!attached_) return;
    alSourcei(source_, AL_BUFFER, 0);
    attached_ = false;
    shared_->Release(*clip_);
  }

  std::shared_ptr<OpenAlShared> shared_;
  ALuint source_ = 0;
  AudioClipPtr clip_;
  bool attached_ = false;
};

class OpenAlDevice final : public AudioDevice {
 public:
  OpenAlDevice(std::shared_ptr<OpenAlShared> shared, std::string description)
      : shared_(std::move(shared)), description_(std::move(description)) {}

  std::unique_ptr<AudioVoice> CreateVoice() override {
    return std::make_unique<OpenAlVoice>(shared_);
  }
  void Update(float deltaSeconds) override {
    shared_->ReclaimUnusedBuffers();
    shared_->PauseOutputWhenQuiet(deltaSeconds);
  }
  std::size_t HeldClipCount() const override { return shared_->BufferCount(); }
  bool OutputPaused() const override { return shared_->OutputPaused(); }
  AudioBackend Backend() const override { return AudioBackend::OpenAl; }
  std::string Description() const override { return description_; }

 private:
  std::shared_ptr<OpenAlShared> shared_;
  std::string description_;
};

}  // namespace

OpenAlDeviceResult OpenOpenAlDevice(const std::string& deviceName) {
  if (gDeviceOpen.exchange(true)) return {nullptr, "an OpenAL device is already open"};
  auto failed = [](std::string why) {
    gDeviceOpen = false;
    return OpenAlDeviceResult{nullptr, std::move(why)};
  };

  ALCdevice* device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
  if (!device)
    return failed(deviceName.empty() ? "no default sound output"
                                     : "no sound output named \"" + deviceName + "\"");
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context || alcMakeContextCurrent(context) != ALC_TRUE) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return failed("the sound output refused an OpenAL context");
  }
  const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
  std::string description = std::string("OpenAL: ") + (name ? name : "sound output");
  auto shared = std::make_shared<OpenAlShared>(device, context);
  return {std::make_shared<OpenAlDevice>(std::move(shared), std::move(description)), {}};
}

}  // namespace eng
