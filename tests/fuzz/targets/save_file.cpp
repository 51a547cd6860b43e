// The save file: its Base64 cipher text, and the progress table's JSON once deciphered.
#include <exception>
#include <string>

#include "game/catalogue/encrypt_utils.h"
#include "game/catalogue/save_data.h"
#include "tests/fuzz/targets/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  const std::string text(fuzz::AsText(data, size));
  (void)EncryptUtils::Decrypt(text);
  try {
    const Gridlo::SaveDataTable table = Gridlo::SaveTableFromJson(text);
    // What reads back must write and read back the same.
    const std::string written = Gridlo::SaveTableToJson(table);
    if (Gridlo::SaveTableToJson(Gridlo::SaveTableFromJson(written)) != written) fuzz::Fail("save table round trip");
    auto cipher = EncryptUtils::Encrypt(written);
    if (!cipher || EncryptUtils::Decrypt(cipher.value()).value_or("") != written) fuzz::Fail("save cipher round trip");
  } catch (const std::exception&) {
    // A damaged table is reported by the caller.
  }
  return 0;
}
