// What the player has done with puzzles made on the spot, kept in the data folder
// ("Endless.json"): the keys of the random and daily puzzles solved, and the daily streak.
// Written whole and atomically on every change, so a crash keeps the record as it was.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "game/catalogue/daily_streak.h"

namespace Gridlo {

struct EndlessRecordData {
  std::set<std::string, std::less<>> completed;
  DailyStreak streak;

  bool operator==(const EndlessRecordData&) const = default;
};

struct EndlessRecordRead {
  EndlessRecordData data;
  std::vector<std::string> dropped;  // what was left out, one line each
};

// The file's JSON. Keys that are no random or daily key, and a streak that does not hold
// together, are dropped one by one; text that is no JSON object at all is an error.
eng::Result<EndlessRecordRead> EndlessRecordFromJson(std::string_view text);
std::string EndlessRecordToJson(const EndlessRecordData& data);

class EndlessRecord {
 public:
  static constexpr const char* kFileName = "Endless.json";
  static constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;

  explicit EndlessRecord(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // Reads the file; none is an empty record. A damaged file is moved aside with a warning
  // saying where, and the record starts empty.
  void Load();

  bool IsCompleted(std::string_view key) const { return data_.completed.contains(key); }
  const DailyStreak& Streak() const { return data_.streak; }

  // Both write the file; on failure the record is as it was.
  eng::Status MarkCompleted(const std::string& key);
  eng::Status MarkCompleted(const std::string& key, const DailyStreak& streak);

  std::filesystem::path File() const { return folder_ / kFileName; }

 private:
  eng::Status Keep(EndlessRecordData data);

  std::filesystem::path folder_;
  EndlessRecordData data_;
  // False while a damaged file that could not be moved aside is in the way.
  bool writable_ = true;
};

}  // namespace Gridlo
