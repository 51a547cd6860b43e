/*
 * Turns WAV bytes into an AudioClip, either at once or through a closure the clip runs later. Both
 * entry points go through MakeClip, which has FindWavData walk the chunks and ParseFormat check
 * the encoding; the layout they return holds a view into the caller's bytes, not a copy.
 * ConvertSamples then builds 16-bit samples from that view. Header problems are reported before
 * any sample is converted, so the conversion can rely on a non-zero block size and in-range data.
 */
#include <cstddef>
#include <new>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/audio/wav.h"

namespace eng {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
// "RIFF", a 4-byte size and "WAVE"; the size field is not checked against the real length.
constexpr std::size_t kRiffHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;
// Covers the fields up to the bits per sample, which sit at offsets 14 and 15.
constexpr std::size_t kMinFmtSize = 16;
// Offset of the sub-format code inside an extensible fmt chunk.
constexpr std::size_t kExtensibleSubFormatOffset = 24;

// Little-endian: bytes 34 12 give 0x1234. The caller must make sure that at + 1 is inside the
// span.
std::uint16_t ReadU16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

// Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more would be
// shifted into the sign bit.
std::uint32_t ReadU32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
         (static_cast<std::uint32_t>(b[at + 2]) << 16) |
         (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// Needs four readable bytes at the offset and a tag of four characters, hence the space in "fmt ".
bool TagIs(std::span<const std::uint8_t> b, std::size_t at, std::string_view tag) {
  for (std::size_t i = 0; i < 4; ++i)
    if (b[at + i] != static_cast<std::uint8_t>(tag[i])) return false;
  return true;
}

struct WavFormat {
  std::uint16_t code = 0;
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  std::size_t blockAlign = 0;
};

// Used only in the error text; ParseFormat has already let plain PCM pass before it asks for a
// name.
std::string FormatName(std::uint16_t code) {
  switch (code) {
    case kFormatFloat:
      return "IEEE float";
    case 2:
      return "ADPCM";
    case 6:
      return "A-law";
    case 7:
      return "mu-law";
    case 0x11:
      return "IMA ADPCM";
    case 0x55:
      return "MP3";
    default:
      return "format code " + std::to_string(code);
  }
}

// The fmt chunk's encoding, or why it cannot be played.
Result<WavFormat> ParseFormat(std::span<const std::uint8_t> chunk) {
  if (chunk.size() < kMinFmtSize) return Error{"fmt chunk is too short"};
  WavFormat out;
  out.code = ReadU16(chunk, 0);
  out.channels = ReadU16(chunk, 2);
  std::uint32_t rate = ReadU32(chunk, 4);
  // The bytes-per-second field at offset 8 is skipped, so a wrong value there does not reject the
  // file.
  out.blockAlign = ReadU16(chunk, 12);
  out.bitsPerSample = ReadU16(chunk, 14);
  if (out.code == kFormatExtensible) {
    if (chunk.size() < kExtensibleSubFormatOffset + 2) {
      return Error{"extensible fmt chunk is too short"};
    }
    // The sub-format replaces the wrapper code, so extensible PCM passes the same checks as plain
    // PCM.
    out.code = ReadU16(chunk, kExtensibleSubFormatOffset);
  }
  if (out.code != kFormatPcm)
    return Error{"unsupported encoding (" + FormatName(out.code) +
                 "); only 8- or 16-bit PCM is supported"};
  if (out.bitsPerSample != 8 && out.bitsPerSample != 16)
    return Error{"unsupported " + std::to_string(out.bitsPerSample) +
                 "-bit PCM; only 8- or 16-bit PCM is supported"};
  if (out.channels < 1 || out.channels > AudioClip::kMaxChannels)
    return Error{std::to_string(out.channels) + " channels; only mono or stereo is supported"};
  // Compared while still unsigned: a huge rate would turn negative as an int and slip past the
  // upper limit.
  if (rate < 1 || rate > static_cast<std::uint32_t>(AudioClip::kMaxSampleRate))
    return Error{"sample rate " + std::to_string(rate) + " is out of range"};
  out.sampleRate = static_cast<int>(rate);
  // Stereo at 16 bits must give 2 * 2 = 4. This match also rules out a block size of zero, by
  // which ConvertSamples and MakeClip divide.
  std::size_t expectedAlign =
      static_cast<std::size_t>(out.channels) * static_cast<std::size_t>(out.bitsPerSample / 8);
  if (out.blockAlign != expectedAlign)
    return Error{"block size " + std::to_string(out.blockAlign) + " does not match " +
                 std::to_string(out.channels) + " channels of " +
                 std::to_string(out.bitsPerSample) + " bits"};
  return out;
}

std::vector<std::int16_t> ConvertSamples(std::span<const std::uint8_t> data, const WavFormat& f) {
  // A trailing partial frame carries no whole sound, so it is dropped.
  std::size_t frames = data.size() / f.blockAlign;
  // For example, 11 bytes of 16-bit stereo hold 11 / 4 = 2 frames, so 4 samples; the last 3 bytes
  // are ignored.
  std::size_t count = frames * static_cast<std::size_t>(f.channels);
  std::vector<std::int16_t> samples(count);
  // Scaling by 256 maps 0 to -32768, 128 to 0 and 255 to 32512, so the result always fits 16 bits.
  if (f.bitsPerSample == 8) {
    // 8-bit WAV is unsigned with 128 as silence.
    for (std::size_t i = 0; i < count; ++i)
      samples[i] = static_cast<std::int16_t>((data[i] - 128) * 256);
  } else {
    // The cast keeps the bit pattern, so 0xFFFF becomes -1.
    for (std::size_t i = 0; i < count; ++i)
      samples[i] = static_cast<std::int16_t>(ReadU16(data, i * 2));
  }
  return samples;
}

}  // namespace

namespace {

// Where a WAV file's sound lies and how it is encoded, found by walking its chunks; the
// samples themselves are not read.
struct WavLayout {
  WavFormat format;
  // Does not own its bytes: whoever keeps a layout must keep the file's memory alive too.
  std::span<const std::uint8_t> data;
};

Result<WavLayout> FindWavData(std::span<const std::uint8_t> bytes);

// With deferred set, keepAlive must own the memory behind bytes, because the samples are read
// after this returns. Otherwise it may be null.
AudioClipResult MakeClip(std::string name, std::span<const std::uint8_t> bytes, bool deferred,
                         std::shared_ptr<const void> keepAlive) {
  const Result<WavLayout> found = FindWavData(bytes);
  if (!found) return Error{name + ": " + found.error().message};
  const WavLayout layout = found.value();
  try {
    if (!deferred)
      return AudioClip::FromSamples(std::move(name), layout.format.channels, layout.format.sampleRate,
                                    ConvertSamples(layout.data, layout.format));
    // The same division as in ConvertSamples, so the length announced now matches the samples
    // produced later.
    const std::size_t frames = layout.data.size() / layout.format.blockAlign;
    // The closure copies the layout and holds keepAlive, so the view inside it stays valid for as
    // long as the closure exists.
    return AudioClip::Deferred(std::move(name), layout.format.channels, layout.format.sampleRate, frames,
                               [layout, keepAlive = std::move(keepAlive)] {
                                 return ConvertSamples(layout.data, layout.format);
                               });
  } catch (const std::bad_alloc&) {
    return Error{name + ": out of memory while decoding"};
  }
}

Result<WavLayout> FindWavData(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kRiffHeaderSize || !TagIs(bytes, 0, "RIFF") || !TagIs(bytes, 8, "WAVE"))
    return Error{"not a WAV file (no RIFF/WAVE header)"};
  std::optional<WavFormat> format;
  std::size_t at = kRiffHeaderSize;
  // The offset never passes the end: it starts at 12 after the size check and only moves on to a
  // smaller value than the size. The unsigned subtraction therefore cannot wrap, and fewer than 8
  // leftover bytes end the walk.
  while (bytes.size() - at >= kChunkHeaderSize) {
    std::size_t size = ReadU32(bytes, at + 4);
    std::size_t body = at + kChunkHeaderSize;
    std::size_t remaining = bytes.size() - body;
    bool isFmt = TagIs(bytes, at, "fmt ");
    bool isData = TagIs(bytes, at, "data");
    // Compared with what is left rather than by adding to the offset, which could overflow where
    // size_t has 32 bits.
    if (size > remaining) {
      if (isData) return Error{"truncated: the sound data runs past the end of the file"};
      return Error{"truncated: a chunk runs past the end of the file"};
    }
    auto chunk = bytes.subspan(body, size);
    if (isFmt) {
      Result<WavFormat> parsed = ParseFormat(chunk);
      if (!parsed) return parsed.error();
      // If several fmt chunks come first, the last one before the data counts.
      format = parsed.value();
    } else if (isData) {
      if (!format) return Error{"sound data comes before its fmt chunk"};
      // The first data chunk ends the walk; whatever follows it is not looked at.
      return WavLayout{*format, chunk};
    }
    // Chunks are padded to an even size; the pad byte may be missing at the very end.
    std::size_t next = body + size + (size & 1);
    // A 5-byte chunk with its body at 20 leads to 20 + 5 + 1 = 26. A missing final pad byte puts
    // next past the end, which stops here like a normal end.
    if (next >= bytes.size()) break;
    at = next;
  }
  return Error{format ? "no sound data (data chunk missing)" : "no fmt chunk"};
}

}  // namespace

AudioClipResult DecodeWav(std::string name, std::span<const std::uint8_t> bytes) {
  return MakeClip(std::move(name), bytes, false, nullptr);
}

AudioClipResult DecodeWavOnFirstUse(std::string name, std::shared_ptr<const MappedFile> file) {
  // The view is taken before the pointer is moved away. The file must not be null; its ownership
  // then passes on to the clip's closure.
  const std::span<const std::uint8_t> bytes = file->bytes();
  return MakeClip(std::move(name), bytes, true, std::move(file));
}

}  // namespace eng
