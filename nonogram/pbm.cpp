/*
 * Turns the bytes of a bitmap file into a board. A reader walks the bytes with one position that
 * moves only forward: width first, then height, then the pixels, read as digits for P1 and as
 * packed bits for P4. Because the position is shared, the calls must follow the order of the file.
 * The first problem ends the read with a message, and no partly filled board is handed back.
 */
#include "nonogram/pbm.h"

#include <cctype>
#include <optional>
#include <string>

namespace nonogram {
namespace {

class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  // Skips white space and comments, then reads digits; none at the end or on another byte.
  std::optional<long> Number() {
    SkipSpace();
    long value = 0;
    std::size_t digits = 0;
    // Nine digits at most keep the value at or below 999999999, which fits a long of 32 bits. A
    // tenth digit makes the whole number fail below instead of being read as the start of another
    // number.
    while (at_ < bytes_.size() && std::isdigit(bytes_[at_]) && digits < 9) {
      value = value * 10 + (bytes_[at_] - '0');
      ++at_;
      ++digits;
    }
    if (digits == 0 || (at_ < bytes_.size() && std::isdigit(bytes_[at_]))) return std::nullopt;
    return value;
  }
  // One '0' or '1' of a plain picture, which need not be separated.
  std::optional<bool> Bit() {
    SkipSpace();
    if (at_ >= bytes_.size() || (bytes_[at_] != '0' && bytes_[at_] != '1')) return std::nullopt;
    return bytes_[at_++] == '1';
  }
  // Raw pixels start right after a single white-space byte. Skipping more would eat pixels, since
  // a pixel byte may itself have the value of a space or a '#'.
  void SkipOneSpace() {
    if (at_ < bytes_.size() && std::isspace(bytes_[at_])) ++at_;
  }
  std::span<const std::uint8_t> Rest() const { return bytes_.subspan(at_); }
  bool AtEnd() {
    SkipSpace();
    return at_ >= bytes_.size();
  }
  std::string Where() const { return "line " + std::to_string(line_); }
  std::string Found() const {
    if (at_ >= bytes_.size()) return "the file ends";
    const std::uint8_t c = bytes_[at_];
    return std::isprint(c) ? "'" + std::string(1, static_cast<char>(c)) + "' stands" : "a byte that is not text stands";
  }

 private:
  void SkipSpace() {
    while (at_ < bytes_.size()) {
      if (bytes_[at_] == '#') {
        while (at_ < bytes_.size() && bytes_[at_] != '\n') ++at_;
      } else if (std::isspace(bytes_[at_])) {
        if (bytes_[at_] == '\n') ++line_;
        ++at_;
      } else {
        return;
      }
    }
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 2;  // after the signature
  int line_ = 1;
};

}  // namespace

bool HasPbmSignature(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 2 && bytes[0] == 'P' && (bytes[1] == '1' || bytes[1] == '4');
}

Result<Board> ParsePbm(std::span<const std::uint8_t> bytes, int maxSide) {
  if (!HasPbmSignature(bytes)) return Failure{"not a bitmap (it does not start with P1 or P4)"};
  const bool plain = bytes[1] == '1';
  Reader reader(bytes);
  const std::optional<long> width = reader.Number();
  // A missing width leaves the height unread, so the message points at the place where the width
  // should stand.
  const std::optional<long> height = width ? reader.Number() : std::nullopt;
  if (!width || !height) return Failure{reader.Where() + ": the width and height are missing (" + reader.Found() + ")"};
  if (*width < 1 || *height < 1 || *width > maxSide || *height > maxSide)
    return Failure{"the picture is " + std::to_string(*width) + "x" + std::to_string(*height) +
                   " pixels; each side must be from 1 to " + std::to_string(maxSide)};
  const int w = static_cast<int>(*width);
  const int h = static_cast<int>(*height);
  Board board(w, h);
  if (plain) {
    for (int row = 0; row < h; ++row)
      for (int column = 0; column < w; ++column) {
        const std::optional<bool> bit = reader.Bit();
        if (!bit)
          return Failure{reader.Where() + ": pixel " + std::to_string(column + 1) + " of row " + std::to_string(row + 1) +
                         " is missing (" + reader.Found() + " instead of 0 or 1)"};
        board.Set(column, row, *bit ? Cell::Filled : Cell::Empty);
      }
    if (!reader.AtEnd()) return Failure{reader.Where() + ": more pixels than " + std::to_string(w) + "x" + std::to_string(h)};
    return board;
  }
  reader.SkipOneSpace();
  const std::span<const std::uint8_t> pixels = reader.Rest();
  // Rows are padded to whole bytes: a width of 10 gives (10 + 7) / 8 = 2 bytes a row. Bytes after
  // the last row are ignored.
  const std::size_t rowBytes = (static_cast<std::size_t>(w) + 7) / 8;
  if (pixels.size() < rowBytes * static_cast<std::size_t>(h))
    return Failure{"the pixels stop early: " + std::to_string(pixels.size()) + " bytes of " +
                   std::to_string(rowBytes * static_cast<std::size_t>(h))};
  for (int row = 0; row < h; ++row)
    for (int column = 0; column < w; ++column) {
      // The leftmost pixel is the highest bit: column 9 lies in byte 1 of its row and is shifted
      // down by 7 - 1 = 6.
      const std::uint8_t byte = pixels[static_cast<std::size_t>(row) * rowBytes + static_cast<std::size_t>(column / 8)];
      const bool black = ((byte >> (7 - column % 8)) & 1) != 0;
      board.Set(column, row, black ? Cell::Filled : Cell::Empty);
    }
  return board;
}

}  // namespace nonogram
