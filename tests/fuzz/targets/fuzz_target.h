// Every fuzz target defines this one entry point; libFuzzer calls it with generated inputs,
// and the replay driver (replay_main.cpp) calls it with each file of the seed corpus.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A finding the target itself can tell: a round trip that changes what it carries.
[[noreturn]] void Fail(const char* what);

// The engine's log stays quiet: targets feed it damaged files by the million.
void QuietLog();

}  // namespace fuzz
