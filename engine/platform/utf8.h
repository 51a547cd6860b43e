// UTF-8 validation for text that must survive a round trip through JSON files.
#pragma once

#include <string_view>

namespace eng {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);

}  // namespace eng
