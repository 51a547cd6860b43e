/*
 * Checks the comment header of an Ogg Vorbis stream, testing each length it states against the
 * bytes present. The first two packets are put back together from the segments of the pages, then
 * the second is read as vendor text, a counted list of comments and a closing flag bit. Later
 * packets are not looked at.
 */
#include "engine/audio/vorbis_header_check.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace eng {
namespace {

constexpr std::size_t kPageHeaderSize = 27;
constexpr std::size_t kSegmentCountOffset = 26;
constexpr std::size_t kSerialOffset = 14;
constexpr std::uint8_t kLacingContinues = 255;
constexpr std::uint8_t kCommentPacketType = 3;
constexpr std::string_view kVorbisTag = "vorbis";

// Least significant byte first: 10 01 00 00 in hex gives 272. The caller makes sure that four
// bytes are there.
std::uint32_t ReadU32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
         (static_cast<std::uint32_t>(b[at + 2]) << 16) |
         (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// The first `count` packets of the stream, reassembled across pages.
Status ReadHeaderPackets(std::span<const std::uint8_t> bytes, std::size_t count,
                         std::vector<std::vector<std::uint8_t>>& packets) {
  std::vector<std::uint8_t> current;
  std::optional<std::uint32_t> serial;
  std::size_t at = 0;
  while (packets.size() < count) {
    // The subtraction cannot wrap, since the checks below keep each page inside the data.
    if (bytes.size() - at < kPageHeaderSize) return Error{"truncated Ogg Vorbis data"};
    auto page = bytes.subspan(at);
    if (page[0] != 'O' || page[1] != 'g' || page[2] != 'g' || page[3] != 'S')
      return Error{"not an Ogg Vorbis stream"};
    std::uint32_t pageSerial = ReadU32(page, kSerialOffset);
    // Segments of another stream would otherwise be joined into this one's packets.
    if (serial && *serial != pageSerial) return Error{"multiplexed Ogg streams are not supported"};
    serial = pageSerial;
    std::size_t segments = page[kSegmentCountOffset];
    if (page.size() < kPageHeaderSize + segments) return Error{"truncated Ogg Vorbis data"};
    auto lacing = page.subspan(kPageHeaderSize, segments);
    std::size_t body = kPageHeaderSize + segments;
    for (std::uint8_t length : lacing) {
      if (page.size() - body < length) return Error{"truncated Ogg Vorbis data"};
      current.insert(current.end(), page.begin() + static_cast<std::ptrdiff_t>(body),
                     page.begin() + static_cast<std::ptrdiff_t>(body + length));
      body += length;
      // A segment of 255 means the packet goes on, if need be in the next page, which is why
      // `current` outlives the page. A 300-byte packet is 255 then 45; one of 510 is 255, 255, 0.
      if (length != kLacingContinues) {
        packets.push_back(std::move(current));
        current.clear();
        if (packets.size() == count) return Status::Ok();
      }
    }
    at += body;
  }
  return Status::Ok();
}

}  // namespace

Status CheckVorbisCommentHeader(std::span<const std::uint8_t> bytes) {
  std::vector<std::vector<std::uint8_t>> packets;
  if (Status read = ReadHeaderPackets(bytes, 2, packets); !read) return read;
  // Success above means that both packets were collected, so index 1 exists.
  std::span<const std::uint8_t> comment = packets[1];
  const Error corrupt{"corrupt Ogg Vorbis comment header"};

  // One type byte and the six-letter tag come first, so the first length starts at offset 7.
  std::size_t at = 1 + kVorbisTag.size();
  if (comment.size() < at || comment[0] != kCommentPacketType) return corrupt;
  // Each length must fit in what is left of the packet, so nothing runs past its end.
  auto takeLength = [&](std::size_t& length) {
    if (comment.size() - at < 4) return false;
    length = ReadU32(comment, at);
    at += 4;
    return length <= comment.size() - at;
  };
  std::size_t vendor = 0;
  if (!takeLength(vendor)) return corrupt;
  at += vendor;
  std::size_t comments = 0;
  // Each comment takes at least the 4 bytes of its own length, so with 40 bytes left a count above
  // 10 is refused before the loop.
  if (!takeLength(comments) || comments > (comment.size() - at) / 4) return corrupt;
  for (std::size_t i = 0; i < comments; ++i) {
    std::size_t length = 0;
    if (!takeLength(length)) return corrupt;
    at += length;
  }
  // One more byte must follow the last comment, with its lowest bit set.
  if (at >= comment.size() || (comment[at] & 1) == 0) return corrupt;
  return Status::Ok();
}

}  // namespace eng
