// An Ogg Vorbis sound.
#include "engine/audio/ogg.h"
#include "tests/fuzz/targets/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)eng::DecodeOgg("fuzz", {data, size});
  // Sound or error, the result is dropped: only a crash counts.
  return 0;
}
