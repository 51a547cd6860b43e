/*
 * Converts the table of saved stage records to a JSON object and back, with the stage keys as
 * member names. Reading fails as a whole only when the text is not JSON or not an object; a single
 * bad record is dropped with a reason and the others are kept. For each record a RecordReader
 * fills in the members one after another and remembers a fault, which must be checked once all
 * members are read.
 */
#include "game/catalogue/save_data.h"

#include <nlohmann/json.hpp>

#include "engine/platform/json_int32.h"

namespace Gridlo {
namespace {

using Json = nlohmann::json;

// Reads one record's members into a SaveData; the first wrong value is kept as the fault.
class RecordReader {
 public:
  explicit RecordReader(const Json& record) : record_(record) {}

  void Bool(const char* member, bool& out) {
    // A missing member leaves `out` untouched, so the default in SaveData stands; the other
    // readers do the same.
    if (const Json* value = Find(member)) {
      if (value->is_boolean()) out = value->get<bool>();
      else Fault(member, "is " + eng::DescribeJsonValue(*value) + ", not true or false");
    }
  }
  void Int(const char* member, int& out) {
    if (const Json* value = Find(member)) {
      const eng::Result<std::int32_t> number = eng::ReadJsonInt32(*value);
      if (number) out = number.value();
      else Fault(member, number.error().message);
    }
  }
  void Text(const char* member, std::optional<std::string>& out) {
    // The writer stores null for absent progress, and Find treats null as missing, so the value
    // comes back as absent.
    if (const Json* value = Find(member)) {
      if (value->is_string()) out = value->get<std::string>();
      else Fault(member, "is " + eng::DescribeJsonValue(*value) + ", not a text");
    }
  }
  const std::optional<std::string>& fault() const { return fault_; }

 private:
  const Json* Find(const char* member) const {
    const auto found = record_.find(member);
    return found == record_.end() || found->is_null() ? nullptr : &*found;
  }
  void Fault(const char* member, const std::string& problem) {
    // Later faults are ignored: with both lifeCount and hintCount wrong, the report names
    // lifeCount, which is read first.
    if (!fault_) fault_ = std::string(member) + " " + problem;
  }

  // Only a reference, so the parsed record must outlive the reader.
  const Json& record_;
  std::optional<std::string> fault_;
};

// Stage keys are digits; anything else is shown quoted, so a hostile key stays one line.
std::string StageName(const std::string& key) {
  const bool digits = !key.empty() && key.size() <= 10 && key.find_first_not_of("0123456789") == std::string::npos;
  return "stage " + (digits ? key : eng::DescribeJsonValue(Json(key)));
}

}  // namespace

std::string SaveTableToJson(const SaveDataTable& table) {
  // The ordered type keeps members in the order they are added; the plain one would sort them by
  // name.
  nlohmann::ordered_json root = nlohmann::ordered_json::object();
  for (const auto& [key, record] : table) {
    nlohmann::ordered_json r;
    r["completed"] = record.completed;
    r["strProgress"] = record.strProgress ? nlohmann::ordered_json(*record.strProgress) : nullptr;
    r["autoCheck"] = record.autoCheck;
    r["lifeCount"] = record.lifeCount;
    r["hintCount"] = record.hintCount;
    root[key] = std::move(r);
  }
  return root.dump();
}

eng::Result<SaveTableRead> SaveTableFromJson(std::string_view text) {
  SaveTableRead read;
  // Blank text means nothing saved yet and gives an empty table; the parser would throw on it.
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return read;
  Json root;
  try {
    root = Json::parse(text);
  } catch (const Json::exception& error) {
    // Numbers too large for a double are out_of_range, not parse errors.
    return eng::Error{std::string("the saved progress is not valid JSON (") + error.what() + ")"};
  }
  // A bare JSON null also counts as nothing saved, not as an error.
  if (root.is_null()) return read;
  if (!root.is_object()) return eng::Error{"the saved progress is not a JSON object"};
  for (const auto& [key, value] : root.items()) {
    if (!value.is_object()) {
      read.dropped.push_back(StageName(key) + ": the record is " + eng::DescribeJsonValue(value) + ", not an object");
      continue;
    }
    SaveData record;
    RecordReader reader(value);
    reader.Bool("completed", record.completed);
    reader.Text("strProgress", record.strProgress);
    reader.Bool("autoCheck", record.autoCheck);
    reader.Int("lifeCount", record.lifeCount);
    reader.Int("hintCount", record.hintCount);
    // A record with a fault is dropped whole, since the members after a wrong one may have been
    // filled in while that one still holds its default.
    if (reader.fault()) read.dropped.push_back(StageName(key) + ": " + *reader.fault());
    else read.table.emplace(key, std::move(record));
  }
  return read;
}

}  // namespace Gridlo
