// A WAV sound; what decodes must encode and decode to the same samples.
#include "engine/audio/audio_clip.h"
#include "engine/audio/wav.h"
#include "tests/fuzz/targets/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const eng::AudioClipResult clip = eng::DecodeWav("fuzz", {data, size});
  if (!clip) return 0;
  const eng::AudioClipResult again = eng::DecodeWav("fuzz", eng::EncodeWav(*clip.value()));
  if (!again || again.value()->Samples() != clip.value()->Samples() || again.value()->Channels() != clip.value()->Channels() ||
      again.value()->SampleRate() != clip.value()->SampleRate())
    fuzz::Fail("WAV round trip");
  return 0;
}
