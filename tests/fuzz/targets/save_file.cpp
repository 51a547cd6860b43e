// The save file: its Base64 cipher text, and the progress table's JSON once deciphered.
#include <string>

#include "game/catalogue/encrypt_utils.h"
#include "game/catalogue/save_data.h"
#include "tests/fuzz/targets/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  const std::string text(fuzz::AsText(data, size));
  (void)EncryptUtils::Decrypt(text);
  const auto read = Gridlo::SaveTableFromJson(text);
  if (!read) return 0;  // a damaged file, reported by the caller
  // What reads back must write and read back the same, with nothing dropped.
  const std::string written = Gridlo::SaveTableToJson(read.value().table);
  const auto again = Gridlo::SaveTableFromJson(written);
  if (!again || !again.value().dropped.empty() || Gridlo::SaveTableToJson(again.value().table) != written)
    fuzz::Fail("save table round trip");
  auto cipher = EncryptUtils::Encrypt(written);
  if (!cipher || EncryptUtils::Decrypt(cipher.value()).value_or("") != written) fuzz::Fail("save cipher round trip");
  return 0;
}
