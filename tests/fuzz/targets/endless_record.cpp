// The record of solved random and daily puzzles and the daily streak ("Endless.json").
#include <string>

#include "game/catalogue/endless_record.h"
#include "tests/fuzz/targets/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  const auto read = Gridlo::EndlessRecordFromJson(fuzz::AsText(data, size));
  if (!read) return 0;  // a damaged file, moved aside by the caller
  // What reads back must write and read back the same, with nothing dropped.
  const std::string written = Gridlo::EndlessRecordToJson(read.value().data);
  const auto again = Gridlo::EndlessRecordFromJson(written);
  if (!again || !again.value().dropped.empty() || !(again.value().data == read.value().data))
    fuzz::Fail("endless record round trip");
  return 0;
}
