// The key-value preference store: integer and text values by key, kept in one JSON
// file in the data folder. Values live in memory; `Flush` writes them to disk at once
// (atomically), `FlushIfDirty` writes only when something changed since the last write.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/result.h"

namespace eng {

class PreferenceStore {
 public:
  using Value = std::variant<std::int32_t, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  static constexpr std::string_view kFileName = "preferences.json";
  // The game's preferences take a few kilobytes; a file far larger is not parsed (parsing
  // hundreds of megabytes would stall the start for a minute) and counts as damaged.
  static constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;

  // A store with no file behind it (tests, tools): flushing keeps the values in memory.
  PreferenceStore() = default;

  // The store saved in `folder`. No file yet gives an empty store. A damaged, unreadable
  // or far too large file gives one warning and an empty store; the file is renamed with a
  // ".damaged" suffix so that the next flush does not overwrite it. A value that is
  // neither a 32-bit integer nor a text is read as absent, with a warning naming its key;
  // the others are kept. Temporaries left by a write that was killed are removed.
  static PreferenceStore Open(const std::filesystem::path& folder);

  // The engine-wide store that game code reads and writes; the launcher assigns the
  // store opened from the data folder to it at start-up.
  static PreferenceStore& Shared();

  // The stored integer, or `fallback` when the key is absent or holds text.
  std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
  // The stored text, or `fallback` when the key is absent or holds an integer.
  std::string GetText(std::string_view key, std::string_view fallback = {}) const;
  bool Has(std::string_view key) const;

  void SetInt(std::string_view key, std::int32_t value);
  // Text must be UTF-8; other bytes are refused with an error in the log and the old
  // value stays.
  void SetText(std::string_view key, std::string_view value);
  void Delete(std::string_view key);

  // Writes every value now. A failure is logged as a warning and returned; the values
  // stay in memory and stay unsaved, so a later flush tries again.
  Status Flush();
  // Writes only when a value changed since the last successful write (the app calls
  // this when it quits).
  Status FlushIfDirty();
  bool IsDirty() const { return dirty_; }

  const Values& All() const { return values_; }
  // Empty for a store with no file behind it.
  const std::filesystem::path& FilePath() const { return filePath_; }

 private:
  void Store(std::string_view key, Value value);

  Values values_;
  std::filesystem::path filePath_;
  bool dirty_ = false;
  // False when a damaged file could not be moved aside: it must not be overwritten.
  bool writable_ = true;
};

}  // namespace eng
