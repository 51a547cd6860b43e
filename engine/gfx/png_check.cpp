/*
 * Walks a PNG chunk by chunk from the signature to the end marker, comparing each stored CRC with
 * one computed through a table built at compile time. The first failure ends the walk with a
 * reason, and the image data is never unpacked. Bytes after the end marker are not looked at.
 */
#include "engine/gfx/png_check.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace eng {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// CRC-32 as PNG defines it (ISO 3309, reflected, polynomial 0xEDB88320).
constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}
constexpr std::array<std::uint32_t, 256> kCrcTable = MakeCrcTable();

std::uint32_t Crc(std::span<const std::uint8_t> bytes) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::uint8_t b : bytes) c = kCrcTable[(c ^ b) & 0xFFu] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::uint32_t BigEndian(std::span<const std::uint8_t> b) {
  return (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) | b[3];
}

// Bytes that are not printable ASCII become '?', so a damaged name can stand in a message without
// ever equalling a name tested below.
std::string ChunkName(std::span<const std::uint8_t> type) {
  std::string name;
  for (std::uint8_t c : type) name += (c >= 0x20 && c < 0x7F) ? static_cast<char>(c) : '?';
  return name;
}

}  // namespace

Status CheckPngChunks(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kSignature.size() || !std::equal(kSignature.begin(), kSignature.end(), bytes.begin()))
    return Error{"it is not a PNG file"};
  std::size_t at = kSignature.size();
  bool sawData = false;
  for (int chunk = 1;; ++chunk) {
    const std::string where = "chunk " + std::to_string(chunk);
    // 12 is the length, type and checksum fields, 4 bytes each; `at` never passes the end, so the
    // subtraction cannot wrap.
    if (bytes.size() - at < 12) return Error{"the file is cut short at " + where};
    const std::uint32_t length = BigEndian(bytes.subspan(at, 4));
    // Subtracting on this side avoids the wrap that adding 12 to a huge 32-bit length could bring.
    if (length > bytes.size() - at - 12) return Error{"the file is cut short in " + where};
    // The checksum covers the type and the data but not the length.
    const auto typeAndData = bytes.subspan(at + 4, 4 + std::size_t{length});
    const std::string name = ChunkName(typeAndData.first(4));
    if (Crc(typeAndData) != BigEndian(bytes.subspan(at + 8 + length, 4)))
      return Error{where + " (" + name + ") is damaged: its checksum does not match"};
    if (chunk == 1 && name != "IHDR") return Error{"the first chunk is " + name + ", not the header"};
    at += 12 + std::size_t{length};
    if (name == "IDAT") sawData = true;
    if (name == "IEND") break;
  }
  if (!sawData) return Error{"it holds no image data"};
  return Status::Ok();
}

}  // namespace eng
