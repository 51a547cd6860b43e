/*
 * Makes sound clips from samples at hand, from a decode function run when the samples are wanted,
 * or as a placeholder passing calls on to a clip that arrives later. Loading picks the decoder by
 * the leading bytes. Samples keeps what it decodes, while ReadSamples decodes into a temporary;
 * decodeMutex_ guards decode_ and the filling of samples_. For a later clip, Request asks for the
 * data and TryArrive publishes the result through arrived_.
 */
#include "engine/audio/audio_clip.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <new>
#include <stdexcept>
#include <utility>

#include "engine/audio/ogg.h"
#include "engine/audio/wav.h"
#include "engine/core/log.h"

namespace eng {
namespace {

// Relaxed order is enough: ids need only differ between threads, and no other data hangs on them.
std::uint64_t NextClipId() {
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

// Input too short for the tag gives false before any byte is read, so empty input is fine.
bool StartsWith(std::span<const std::uint8_t> bytes, std::size_t offset, std::string_view tag) {
  if (bytes.size() < offset + tag.size()) return false;
  for (std::size_t i = 0; i < tag.size(); ++i)
    if (bytes[offset + i] != static_cast<std::uint8_t>(tag[i])) return false;
  return true;
}

// RIFF also holds other kinds of data, so bytes 8 to 11 must match too; the size field between is
// not looked at.
bool IsWav(std::span<const std::uint8_t> bytes) { return StartsWith(bytes, 0, "RIFF") && StartsWith(bytes, 8, "WAVE"); }

}  // namespace

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::size_t frames)
    : name_(std::move(name)), channels_(channels), sampleRate_(sampleRate), frames_(frames), id_(NextClipId()) {}

namespace {
// An empty string means the format is fine. Callers check this before dividing by `channels`,
// which rules out a division by zero.
std::string FormatProblem(const std::string& name, int channels, int sampleRate) {
  if (channels < 1 || channels > AudioClip::kMaxChannels)
    return name + ": " + std::to_string(channels) + " channels; only mono or stereo clips are supported";
  if (sampleRate < 1 || sampleRate > AudioClip::kMaxSampleRate)
    return name + ": sample rate " + std::to_string(sampleRate) + " is out of range";
  return {};
}
}  // namespace

AudioClipResult AudioClip::FromSamples(std::string name, int channels, int sampleRate,
                                       std::vector<std::int16_t> samples) {
  if (auto problem = FormatProblem(name, channels, sampleRate); !problem.empty()) return Error{problem};
  // A frame is one sample per channel: 8 stereo samples make 4 frames, 7 are refused, and none at
  // all make an empty clip.
  if (samples.size() % static_cast<std::size_t>(channels) != 0)
    return Error{name + ": sample count is not a whole number of frames"};
  try {
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    auto* clip = new AudioClip(std::move(name), channels, sampleRate, frames);
    clip->samples_ = std::move(samples);
    return AudioClipPtr(clip);
  } catch (const std::bad_alloc&) {
    return Error{name + ": out of memory while making the clip"};
  }
}

// `decode` is not run here, and `frames` is taken as given. ReadSamples may run it many times,
// even on several threads at once, so it must allow that.
AudioClipResult AudioClip::Deferred(std::string name, int channels, int sampleRate, std::size_t frames,
                                    std::function<std::vector<std::int16_t>()> decode) {
  if (auto problem = FormatProblem(name, channels, sampleRate); !problem.empty()) return Error{problem};
  auto* clip = new AudioClip(std::move(name), channels, sampleRate, frames);
  clip->decode_ = std::move(decode);
  return AudioClipPtr(clip);
}

// With 100 stereo frames promised, 150 decoded samples are filled up with 50 zeros, and 250 are
// cut to 200.
std::vector<std::int16_t> AudioClip::DecodeNow(const std::function<std::vector<std::int16_t>()>& decode) const {
  std::vector<std::int16_t> samples = decode();
  // The length was promised up front; a file changed since then still keeps it.
  samples.resize(frames_ * static_cast<std::size_t>(channels_));
  return samples;
}

AudioClipPtr AudioClip::Later(std::string name, LaterSource source) {
  // Until it arrives the clip is an empty mono one; nothing plays it then.
  auto* clip = new AudioClip(std::move(name), 1, 44100, 0);
  clip->later_ = std::make_unique<LaterSource>(std::move(source));
  return AudioClipPtr(clip);
}

void AudioClip::Request() const {
  if (HasArrived()) return;
  // Cleared before asking, so that TryArrive looks at the source again after an earlier failure.
  failed_ = false;
  if (later_->request) later_->request();
}

// An empty optional means not yet, and the next call asks again. An error or an unusable clip sets
// failed_, which stops further tries until Request.
bool AudioClip::TryArrive() const {
  if (HasArrived()) return true;
  if (failed_ || !later_->arrive) return false;
  std::optional<AudioClipResult> arrived = later_->arrive();
  if (!arrived) return false;
  if (!arrived->ok()) {
    Log::Warning("The sound " + name_ + " arrived and cannot be played: " + arrived->error().message);
    failed_ = true;
    return false;
  }
  arrivedClip_ = arrived->value();
  // A later clip that gives another later clip would never play.
  if (!arrivedClip_ || !arrivedClip_->HasArrived()) {
    arrivedClip_.reset();
    failed_ = true;
    return false;
  }
  // Stored last, with release order, so a thread that acquires the pointer sees a finished clip.
  // The pointer owns nothing; arrivedClip_ keeps its target alive.
  arrived_.store(&arrivedClip_->Real(), std::memory_order_release);
  return true;
}

bool AudioClip::IsDecoded() const {
  if (&Real() != this) return Real().IsDecoded();
  std::lock_guard lock(decodeMutex_);
  return !decode_;
}

const std::vector<std::int16_t>& AudioClip::Samples() const {
  if (&Real() != this) return Real().Samples();
  // Held through the decoding, so a second caller waits instead of decoding again. The returned
  // reference outlives the lock, which works because samples_ stays unchanged once decode_ is
  // empty.
  std::lock_guard lock(decodeMutex_);
  if (decode_) {
    samples_ = DecodeNow(decode_);
    decode_ = nullptr;
  }
  return samples_;
}

// Nothing is kept, so each call decodes anew until Samples has been called. The span is valid only
// during `use`.
void AudioClip::ReadSamples(const std::function<void(std::span<const std::int16_t>)>& use) const {
  if (&Real() != this) return Real().ReadSamples(use);
  std::unique_lock lock(decodeMutex_);
  if (!decode_) {
    lock.unlock();
    use(samples_);
    return;
  }
  // Copied because Samples may clear decode_ on another thread once the lock is gone. Decoding and
  // `use` run unlocked, so they hold up no other caller.
  const auto decode = decode_;
  lock.unlock();
  const std::vector<std::int16_t> samples = DecodeNow(decode);
  use(samples);
}

AudioClipResult LoadAudioClip(std::string name, std::span<const std::uint8_t> bytes) {
  if (IsWav(bytes)) return DecodeWav(std::move(name), bytes);
  if (StartsWith(bytes, 0, "OggS")) return DecodeOgg(std::move(name), bytes);
  return Error{name + ": not a WAV or Ogg Vorbis file"};
}

AudioClipResult LoadAudioClipFile(const std::string& path) {
  std::string name = std::filesystem::path(path).stem().string();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return Error{name + ": no file at " + path};
  // If mapping fails or neither tag matches, the whole file is read below, and LoadAudioClip
  // reports an unknown format.
  if (auto mapped = MappedFile::Open(path); mapped) {
    if (IsWav(mapped.value()->bytes())) return DecodeWavOnFirstUse(std::move(name), std::move(mapped).value());
    if (StartsWith(mapped.value()->bytes(), 0, "OggS"))
      return DecodeOggOnFirstUse(std::move(name), std::move(mapped).value());
  }
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return Error{name + ": cannot open " + path};
  // The file was opened at its end, so this position is its size; -1 means failure.
  std::streamoff size = in.tellg();
  if (size < 0) return Error{name + ": cannot read " + path};
  std::vector<std::uint8_t> bytes;
  try {
    bytes.resize(static_cast<std::size_t>(size));
  } catch (const std::exception&) {
    return Error{name + ": " + path + " is too large"};
  }
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A short read also fails the stream, so a file that shrank since it was measured is an error.
  if (!in) return Error{name + ": read error in " + path};
  return LoadAudioClip(std::move(name), bytes);
}

}  // namespace eng
