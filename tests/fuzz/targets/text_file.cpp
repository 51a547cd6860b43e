// A localization file: {"texts": [English, Korean, Japanese]}.
#include <string>

#include "game/support/localization_mgr.h"
#include "tests/fuzz/targets/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto texts = LocalizationMgr::ReadLocalizationFile(std::string(fuzz::AsText(data, size)));
  // Refusing the input is a valid outcome; only an accepted file with too few texts counts as a
  // failure.
  if (texts && texts.value().size() < 3) fuzz::Fail("a file with fewer than three texts was accepted");
  return 0;
}
