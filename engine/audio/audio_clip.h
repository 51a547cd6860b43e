// A sound decoded to 16-bit PCM, shared by every source that plays it. Clips are
// immutable once made, so a source may keep one while others play it too. A clip loaded
// from a file knows its format and length at once but converts its samples the first time
// they are asked for (when it is first played on a sound device), on whichever thread asks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"

namespace eng {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// Either a clip or the reason there is none; loaders never throw.
using AudioClipResult = Result<AudioClipPtr>;

class AudioClip {
 public:
  static constexpr int kMaxChannels = 2;
  static constexpr int kMaxSampleRate = 384000;

  // Interleaved samples (left, right, left, ... for stereo).
  static AudioClipResult FromSamples(std::string name, int channels, int sampleRate,
                                     std::vector<std::int16_t> samples);
  // A clip of `frames` frames whose samples `decode` gives on first use.
  static AudioClipResult Deferred(std::string name, int channels, int sampleRate, std::size_t frames,
                                  std::function<std::vector<std::int16_t>()> decode);

  // A clip whose file comes after the start (the browser's page downloads it when first
  // needed). Until it has arrived it has no samples and sources wait with it; then it is the
  // clip that `arrive` loaded, under the same name and id.
  struct LaterSource {
    std::function<void()> request;                                // starts bringing the file (again)
    std::function<std::optional<AudioClipResult>()> arrive;       // the loaded clip once it is here
  };
  static AudioClipPtr Later(std::string name, LaterSource source);

  // False only for a later clip whose file has not arrived yet.
  bool HasArrived() const { return !later_ || arrived_.load(std::memory_order_acquire) != nullptr; }
  // For a later clip: asks for its file; then, on the main loop, whether it has arrived.
  void Request() const;
  bool TryArrive() const;

  const std::string& Name() const { return name_; }
  int Channels() const { return Real().channels_; }
  int SampleRate() const { return Real().sampleRate_; }
  // Decodes the samples on first use and keeps them.
  const std::vector<std::int16_t>& Samples() const;
  // Hands the samples to `use` without keeping them: a clip not decoded yet is decoded for
  // the call alone, for devices that copy the sound into buffers of their own.
  void ReadSamples(const std::function<void(std::span<const std::int16_t>)>& use) const;
  std::size_t FrameCount() const { return Real().frames_; }
  // Whether the samples are in memory yet.
  bool IsDecoded() const;
  double LengthSeconds() const {
    return static_cast<double>(FrameCount()) / static_cast<double>(SampleRate());
  }
  // Unique for the run; devices key their per-clip buffers by it.
  std::uint64_t Id() const { return id_; }

 private:
  AudioClip(std::string name, int channels, int sampleRate, std::size_t frames);

  // This clip, or the one its later file became.
  const AudioClip& Real() const {
    const AudioClip* arrived = arrived_.load(std::memory_order_acquire);
    return arrived ? *arrived : *this;
  }

  std::string name_;
  int channels_;
  int sampleRate_;
  std::size_t frames_;
  std::vector<std::int16_t> DecodeNow(const std::function<std::vector<std::int16_t>()>& decode) const;

  mutable std::mutex decodeMutex_;  // guards decode_ and the first fill of samples_
  mutable std::function<std::vector<std::int16_t>()> decode_;
  mutable std::vector<std::int16_t> samples_;
  std::uint64_t id_;
  std::unique_ptr<LaterSource> later_;
  mutable AudioClipPtr arrivedClip_;                       // set once, on the main loop
  mutable std::atomic<const AudioClip*> arrived_{nullptr};  // arrivedClip_, for any thread
  mutable bool failed_ = false;                            // the last arrival could not be loaded
};

// Picks the decoder from the bytes themselves (RIFF/WAVE or Ogg).
AudioClipResult LoadAudioClip(std::string name, std::span<const std::uint8_t> bytes);
// Reads a file; the clip is named after the file name without its extension.
AudioClipResult LoadAudioClipFile(const std::string& path);

}  // namespace eng
