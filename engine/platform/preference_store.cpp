/*
 * Keeps settings in a map in memory and moves them to and from one JSON file. Open reads and
 * parses the file, and moves it aside when either step fails. The setters go through Store, which
 * sets dirty_ only on a real change; Flush writes the whole map and clears dirty_ once the write
 * succeeds. filePath_ and writable_ decide whether Flush touches the disk at all.
 */
#include "engine/platform/preference_store.h"

#include <optional>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/json_int32.h"
#include "engine/core/utf8.h"

namespace eng {
namespace {

using Json = nlohmann::json;

struct ParsedPreferences {
  PreferenceStore::Values values;
  std::vector<std::pair<std::string, std::string>> wrongTypeKeys;  // key and value, read as absent
};

// One value of the wrong type costs only that value, not every other setting and flag.
Result<ParsedPreferences> ParsePreferences(const std::string& text) {
  Json document;
  try {
    document = Json::parse(text);
  } catch (const Json::exception& e) {
    return Error{e.what()};
  }
  // Valid JSON such as [] or 5 ends here too, and Open then treats the file as damaged.
  if (!document.is_object()) return Error{"the file does not hold a JSON object"};

  ParsedPreferences parsed;
  for (const auto& [key, item] : document.items()) {
    if (item.is_string()) {
      parsed.values.emplace(key, item.get<std::string>());
    } else if (Result<std::int32_t> number = ReadJsonInt32(item)) {
      parsed.values.emplace(key, number.value());
    } else {
      // Reached by values such as true, 2.5 or 3000000000, the last being above 2147483647.
      parsed.wrongTypeKeys.emplace_back(key, DescribeJsonValue(item));
    }
  }
  return parsed;
}

Result<std::string> SerializePreferences(const PreferenceStore::Values& values) {
  Json document = Json::object();
  for (const auto& [key, value] : values) {
    if (const auto* number = std::get_if<std::int32_t>(&value))
      document[key] = *number;
    else
      document[key] = std::get<std::string>(value);
  }
  try {
    // dump throws on a string that is not valid UTF-8; the catch turns that into an error Flush
    // can return.
    return document.dump(2) + "\n";
  } catch (const Json::exception& e) {
    return Error{e.what()};
  }
}

}  // namespace

PreferenceStore PreferenceStore::Open(const std::filesystem::path& folder) {
  PreferenceStore store;
  store.filePath_ = folder / kFileName;

  AtomicFile::RemoveStaleTemporaries(store.filePath_);
  std::error_code ec;
  // symlink_status does not follow links, so a link with a missing target is not taken for "no
  // file yet". Other failures give a different type and go on to the read, which reports them.
  auto status = std::filesystem::symlink_status(store.filePath_, ec);
  if (status.type() == std::filesystem::file_type::not_found) return store;

  Result<std::string> text = AtomicFile::Read(store.filePath_, kMaxFileBytes);
  Result<ParsedPreferences> values =
      text.ok() ? ParsePreferences(text.value()) : Result<ParsedPreferences>(text.error());
  if (values.ok()) {
    for (const auto& [key, value] : values.value().wrongTypeKeys)
      Log::Warning("Preference \"" + key + "\" in " + store.filePath_.string() + " is " + value +
                   ", neither a 32-bit integer nor a text; it is read as absent");
    // dirty_ stays false, so entries of the wrong type remain in the file until the next write,
    // which leaves them out.
    store.values_ = std::move(values.value().values);
    return store;
  }

  std::string message = "Preferences file " + store.filePath_.string() + " is damaged (" +
                        values.error().message + "); ";
  Result<std::filesystem::path> aside = AtomicFile::MoveAside(store.filePath_);
  if (aside.ok()) {
    message += "kept as " + aside.value().string() + "; starting with empty preferences";
  } else {
    // From here on each Flush of this store returns an error before reaching the write.
    store.writable_ = false;
    message += "it could not be moved aside (" + aside.error().message +
               "), so it is left as it is and preferences will not be saved this run";
  }
  Log::Warning(message);
  return store;
}

PreferenceStore& PreferenceStore::Shared() {
  static PreferenceStore shared;
  return shared;
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t fallback) const {
  // The map's std::less<> lets find compare a string_view directly, without building a
  // std::string.
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const auto* number = std::get_if<std::int32_t>(&it->second);
  return number ? *number : fallback;
}

std::string PreferenceStore::GetText(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(fallback);
  const auto* text = std::get_if<std::string>(&it->second);
  return text ? *text : std::string(fallback);
}

bool PreferenceStore::Has(std::string_view key) const { return values_.find(key) != values_.end(); }

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) { Store(key, value); }

void PreferenceStore::SetText(std::string_view key, std::string_view value) {
  // The whole map is written as one document, so a single bad text let in here would stop every
  // value from being saved.
  if (!IsValidUtf8(key) || !IsValidUtf8(value)) {
    Log::Error("Preference \"" + std::string(key) + "\" not stored: its text is not valid UTF-8");
    return;
  }
  Store(key, std::string(value));
}

void PreferenceStore::Store(std::string_view key, Value value) {
  auto it = values_.find(key);
  if (it != values_.end()) {
    // Variants are equal only when type and value both match: storing the text "1" over the
    // integer 1 is a change, storing 1 again is not.
    if (it->second == value) return;
    it->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
  dirty_ = true;
}

void PreferenceStore::Delete(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  dirty_ = true;
}

Status PreferenceStore::Flush() {
  // With no file to write, the values count as saved, so FlushIfDirty has nothing left to do.
  if (filePath_.empty()) {
    dirty_ = false;
    return Status::Ok();
  }
  Status result = Status::Ok();
  if (!writable_) {
    // dirty_ is left as it was on this path and on each other failure, because the return below
    // comes before it is cleared.
    result = Error{"the damaged file " + filePath_.string() + " is still in the way"};
  } else if (Result<std::string> text = SerializePreferences(values_); !text.ok()) {
    result = text.error();
  } else {
    result = AtomicFile::Write(filePath_, text.value());
  }
  if (!result.ok()) {
    Log::Warning("Cannot save preferences: " + result.error().message);
    return result;
  }
  dirty_ = false;
  return result;
}

Status PreferenceStore::FlushIfDirty() { return dirty_ ? Flush() : Status::Ok(); }

}  // namespace eng
