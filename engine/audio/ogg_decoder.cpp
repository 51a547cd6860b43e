/*
 * Turns a whole Ogg Vorbis stream in memory into a clip, either at once or when its samples are
 * first needed. Both routes apply the same size limit and comment header check before stb_vorbis
 * sees the bytes. The deferred route opens the stream just to learn its format and length, closes
 * it, and leaves a callback that runs the full decode later. Errors found up front are returned
 * with the clip's name in front.
 */
#include <climits>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "engine/audio/ogg.h"
#include "engine/audio/vorbis_header_check.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace eng {
namespace {

// Closes the decoder on every way out of a function, early failures and exceptions included.
struct VorbisCloser {
  void operator()(stb_vorbis* v) const { stb_vorbis_close(v); }
};
using VorbisHandle = std::unique_ptr<stb_vorbis, VorbisCloser>;

std::string OpenErrorText(int code) {
  switch (code) {
    case VORBIS_outofmem:
      return "out of memory while decoding";
    case VORBIS_unexpected_eof:
      return "truncated Ogg Vorbis data";
    case VORBIS_invalid_first_page:
    case VORBIS_missing_capture_pattern:
      return "not an Ogg Vorbis stream";
    case VORBIS_ogg_skeleton_not_supported:
      return "Ogg Skeleton streams are not supported";
    case VORBIS_invalid_setup:
    case VORBIS_invalid_stream:
    case VORBIS_invalid_stream_structure_version:
    case VORBIS_incorrect_stream_serial_number:
    case VORBIS_continued_packet_flag_invalid:
      return "corrupt Ogg Vorbis stream";
    default:
      return "cannot decode Ogg Vorbis data (decoder error " + std::to_string(code) + ")";
  }
}

}  // namespace

AudioClipResult DecodeOgg(std::string name, std::span<const std::uint8_t> bytes) {
  auto fail = [&name](const std::string& why) {
    return AudioClipResult(Error{name + ": " + why});
  };
  // stb_vorbis takes the length as an int, so a larger size would not survive the cast below.
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return fail("file is too large");

  if (Status header = CheckVorbisCommentHeader(bytes); !header) {
    return fail(header.error().message);
  }

  int error = 0;
  VorbisHandle vorbis(
      stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, nullptr));
  if (!vorbis) return fail(OpenErrorText(error));

  stb_vorbis_info info = stb_vorbis_get_info(vorbis.get());
  // Checked before any buffer is sized, because the channel count multiplies both the reserve and
  // the chunk.
  if (info.channels < 1 || info.channels > AudioClip::kMaxChannels)
    return fail(std::to_string(info.channels) + " channels; only mono or stereo is supported");
  if (info.sample_rate < 1 || info.sample_rate > static_cast<unsigned>(AudioClip::kMaxSampleRate))
    return fail("sample rate " + std::to_string(info.sample_rate) + " is out of range");

  try {
    std::vector<std::int16_t> samples;
    // The stream length is only a hint: a damaged file may claim anything.
    constexpr unsigned kMaxReservedFrames = 1u << 24;
    // Counted per channel: a hint of 1000 in stereo reserves 2000 samples. A hint of 0 or above
    // 16,777,216 just skips the reserve, and the vector grows as the sound is decoded.
    unsigned hinted = stb_vorbis_stream_length_in_samples(vorbis.get());
    if (hinted > 0 && hinted <= kMaxReservedFrames)
      samples.reserve(static_cast<std::size_t>(hinted) * static_cast<std::size_t>(info.channels));

    constexpr int kChunkFrames = 4096;
    // Sized in single samples, not frames: 4096 for mono, 8192 for stereo.
    std::vector<short> chunk(static_cast<std::size_t>(kChunkFrames * info.channels));
    while (true) {
      // The call is given room in samples but answers in frames per channel, so 4096 stereo frames
      // append 8192 samples. The last chunk is usually shorter, hence the copy of only what was
      // filled.
      int frames = stb_vorbis_get_samples_short_interleaved(
          vorbis.get(), info.channels, chunk.data(), static_cast<int>(chunk.size()));
      if (frames <= 0) break;
      samples.insert(samples.end(), chunk.begin(),
                     chunk.begin() + static_cast<std::ptrdiff_t>(frames * info.channels));
    }
    // A stream can open with good headers and still yield no frames.
    if (samples.empty()) return fail("Ogg Vorbis stream holds no sound");
    return AudioClip::FromSamples(std::move(name), info.channels,
                                  static_cast<int>(info.sample_rate), std::move(samples));
  } catch (const std::bad_alloc&) {
    return fail("out of memory while decoding");
  }
}

AudioClipResult DecodeOggOnFirstUse(std::string name, std::shared_ptr<const MappedFile> file) {
  const std::span<const std::uint8_t> bytes = file->bytes();
  auto fail = [&name](const std::string& why) { return AudioClipResult(Error{name + ": " + why}); };
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return fail("file is too large");
  if (Status header = CheckVorbisCommentHeader(bytes); !header) {
    return fail(header.error().message);
  }
  int error = 0;
  VorbisHandle vorbis(stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, nullptr));
  if (!vorbis) return fail(OpenErrorText(error));
  const stb_vorbis_info info = stb_vorbis_get_info(vorbis.get());
  const unsigned frames = stb_vorbis_stream_length_in_samples(vorbis.get());
  // Only the format and length were wanted. Closing here also means the fallback below never has
  // two decoders open at once.
  vorbis.reset();
  // Without a length to promise, or with a format the decoder will refuse, decode now.
  if (frames == 0 || info.channels < 1 || info.channels > AudioClip::kMaxChannels ||
      info.sample_rate < 1 || info.sample_rate > static_cast<unsigned>(AudioClip::kMaxSampleRate))
    return DecodeOgg(std::move(name), bytes);
  // The name is copied, not moved, because the callback captures it too and the order in which
  // arguments are evaluated is not fixed.
  return AudioClip::Deferred(name, info.channels, static_cast<int>(info.sample_rate), frames,
                             [name, file = std::move(file)] {
                               // The callback shares ownership of the file, so the bytes are still
                               // there however late this runs.
                               AudioClipResult decoded = DecodeOgg(name, file->bytes());
                               return decoded ? decoded.value()->Samples() : std::vector<std::int16_t>{};
                             });
}

}  // namespace eng
