/*
 * Turns the progress table into compact JSON text and back. Writing puts out the same five members
 * for each record; reading looks them up by name, leaves the default where one is missing or null,
 * and checks whole numbers before narrowing them. The table is built locally, so text that fails
 * part-way throws and the caller gets no half-read table.
 */
#include "game/catalogue/save_data.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Gridlo {

std::string SaveTableToJson(const SaveDataTable& table) {
  // Started as an object so that an empty table is written as {} and not as null.
  nlohmann::ordered_json root = nlohmann::ordered_json::object();
  for (const auto& [key, record] : table) {
    nlohmann::ordered_json r;
    r["completed"] = record.completed;
    // Absent progress is written as null, which the reader leaves absent; an empty string stays an
    // empty string.
    r["strProgress"] = record.strProgress ? nlohmann::ordered_json(*record.strProgress) : nullptr;
    r["autoCheck"] = record.autoCheck;
    r["lifeCount"] = record.lifeCount;
    r["hintCount"] = record.hintCount;
    root[key] = std::move(r);
  }
  return root.dump();
}

SaveDataTable SaveTableFromJson(const std::string& text) {
  SaveDataTable table;
  // Parsing blank text would throw, so it is turned into an empty table first.
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) return table;
  const auto root = nlohmann::json::parse(text);
  if (root.is_null()) return table;
  if (!root.is_object()) throw std::runtime_error("the saved progress is not a JSON object");
  for (const auto& item : root.items()) {
    const std::string& key = item.key();  // named, not bound: lambdas below capture them
    const nlohmann::json& value = item.value();
    if (!value.is_object()) throw std::runtime_error("the saved progress of " + key + " is not an object");
    SaveData record;
    auto readBool = [&value](const char* name, bool& field) {
      auto it = value.find(name);
      // get_to throws when the value is not a JSON boolean, so a stored 1 is refused, not read as
      // true.
      if (it != value.end() && !it->is_null()) it->get_to(field);
    };
    // Whole numbers within range only: a fraction or a huge value is damage, not a cast.
    auto readInt = [&value, &key](const char* name, int& field) {
      auto it = value.find(name);
      if (it == value.end() || it->is_null()) return;
      if (!it->is_number_integer()) throw std::runtime_error(std::string(name) + " of " + key + " is not a whole number");
      // Above 2^63 the signed read would wrap (18446744073709551615 reads as -1).
      const bool huge = it->is_number_unsigned() && it->get<std::uint64_t>() > std::numeric_limits<int>::max();
      // The 0 only fills in for a huge value, which the next check refuses: 2147483647 passes,
      // 2147483648 throws.
      const auto n = huge ? std::int64_t{0} : it->get<std::int64_t>();
      if (huge || n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        throw std::runtime_error(std::string(name) + " of " + key + " is out of range");
      field = static_cast<int>(n);
    };
    readBool("completed", record.completed);
    auto progress = value.find("strProgress");
    if (progress != value.end() && !progress->is_null()) record.strProgress = progress->get<std::string>();
    readBool("autoCheck", record.autoCheck);
    readInt("lifeCount", record.lifeCount);
    readInt("hintCount", record.hintCount);
    table.emplace(key, std::move(record));
  }
  return table;
}

}  // namespace Gridlo
