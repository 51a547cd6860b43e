// UTF-8, the one encoding of every text in the game: decoding for layout, strict
// checks for text that must survive a round trip through JSON files, and cutting a
// text short without splitting a character.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace eng {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Malformed bytes never stop a text: each bad sequence becomes U+FFFD and decoding
// goes on after it.
std::vector<char32_t> DecodeUtf8(std::string_view text);

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);

// The largest length no greater than maxBytes that does not end inside a character
// (continuation bytes are stepped back over).
std::size_t Utf8CutLength(std::string_view text, std::size_t maxBytes);

}  // namespace eng
