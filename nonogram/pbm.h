// Black-and-white pictures in the portable bitmap format, plain ("P1", digits) or raw
// ("P4", a bit a pixel): a black pixel (1) is a cell to colour.
#pragma once

#include <cstdint>
#include <span>

#include "nonogram/puzzle.h"
#include "nonogram/result.h"

namespace nonogram {

// The picture as a finished board, row 0 at the top. Fails with one line saying what is
// wrong (and on which line of a plain file). Pictures wider or taller than `maxSide` are
// refused before their pixels are read.
Result<Board> ParsePbm(std::span<const std::uint8_t> bytes, int maxSide);

bool HasPbmSignature(std::span<const std::uint8_t> bytes);

}  // namespace nonogram
