// The saved progress of one unfinished stage, and the save file's JSON text of the
// whole progress table.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"

struct SaveData {
  bool completed = false;                  // always written false; nothing reads it
  std::optional<std::string> strProgress;  // the board's progress text
  bool autoCheck = false;                  // the auto-check setting when it was saved
  int lifeCount = 0;
  int hintCount = 0;
};

namespace Gridlo {

// The save file of a few hundred unfinished 100 x 100 boards stays under 6 MB; one far
// larger is not deciphered or parsed (that would stall the start) and counts as damaged.
inline constexpr std::size_t kMaxSaveFileBytes = 8 * 1024 * 1024;

// Keyed by stage key. std::map keeps records in place, so a record handed out stays valid
// and shows later updates.
using SaveDataTable = std::map<std::string, SaveData>;

// One object, a member per stage key, each record's members in field order, no
// whitespace: {"3":{"completed":false,"strProgress":"0120","autoCheck":true,...}}.
std::string SaveTableToJson(const SaveDataTable& table);

// The records that read back whole, and one line per record that did not: "stage 3:
// lifeCount is 1e+30, not a whole number that fits in 32 bits". A wrong value costs only
// its own record.
struct SaveTableRead {
  SaveDataTable table;
  std::vector<std::string> dropped;
};

// Members are matched by name; a missing or null member keeps its default. Empty text
// gives an empty table. Text that is not JSON, or not one object, is an error.
eng::Result<SaveTableRead> SaveTableFromJson(std::string_view text);

}  // namespace Gridlo
