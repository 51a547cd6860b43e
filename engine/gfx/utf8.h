// UTF-8 decoding for text layout. Malformed bytes never stop a text: each bad
// sequence becomes U+FFFD and decoding goes on.
#pragma once

#include <string_view>
#include <vector>

namespace eng {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

std::vector<char32_t> DecodeUtf8(std::string_view text);

}  // namespace eng
