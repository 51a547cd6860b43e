// The saved progress of one unfinished stage, and the save file's JSON text of the
// whole progress table.
#pragma once

#include <map>
#include <optional>
#include <string>

struct SaveData {
  bool completed = false;                  // always written false; nothing reads it
  std::optional<std::string> strProgress;  // the board's progress text
  bool autoCheck = false;                  // the auto-check setting when it was saved
  int lifeCount = 0;
  int hintCount = 0;
};

namespace Gridlo {

// Keyed by stage key. std::map keeps records in place, so a record handed out stays valid
// and shows later updates.
using SaveDataTable = std::map<std::string, SaveData>;

// One object, a member per stage key, each record's members in field order, no
// whitespace: {"3":{"completed":false,"strProgress":"0120","autoCheck":true,...}}.
std::string SaveTableToJson(const SaveDataTable& table);

// Members are matched by name; a missing member keeps its default. Empty text gives an
// empty table. Throws std::exception with a readable message on malformed text.
SaveDataTable SaveTableFromJson(const std::string& text);

}  // namespace Gridlo
