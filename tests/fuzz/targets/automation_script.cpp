// An automation script (--script FILE).
#include "engine/app/automation_script.h"
#include "tests/fuzz/targets/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto text = fuzz::AsText(data, size);
  const auto commands = eng::script::Parse(text);
  // A junk line must never be echoed whole.
  if (!commands && commands.error().message.size() > 400) fuzz::Fail("a script error message that floods");
  return 0;
}
