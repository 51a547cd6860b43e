/*
 * Keeps solved made puzzles and the daily streak in memory and mirrors them to a JSON file. Load
 * fills the record through EndlessRecordFromJson, which tells damage that spoils the whole file
 * from entries that can be left out singly. Both MarkCompleted overloads build a changed copy and
 * hand it to Keep, which writes the copy and only then makes it the current record. The writable_
 * flag set by Load decides whether Keep may touch the file.
 */
#include "game/catalogue/endless_record.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/json_int32.h"
#include "game/catalogue/endless_stage_keys.h"
#include "game/support/calendar_date.h"

namespace Gridlo {
namespace {

using Json = nlohmann::json;

// The streak member, or why it does not hold together.
eng::Result<DailyStreak> StreakFromJson(const Json& value) {
  if (!value.is_object()) return eng::Error{"is " + eng::DescribeJsonValue(value) + ", not an object"};
  DailyStreak streak;
  for (const auto& [name, field] : {std::pair<const char*, int*>{"count", &streak.count},
                                    std::pair<const char*, int*>{"best", &streak.best}}) {
    // A missing number keeps its default of 0, so an empty object reads as a streak that has not
    // begun.
    if (!value.contains(name)) continue;
    const auto number = eng::ReadJsonInt32(value[name]);
    if (!number) return eng::Error{std::string(name) + " " + number.error().message};
    if (number.value() < 0) return eng::Error{std::string(name) + " is negative"};
    *field = number.value();
  }
  if (value.contains("lastSolvedDay")) {
    const Json& day = value["lastSolvedDay"];
    const auto date = day.is_string() ? ParseIsoDate(day.get<std::string>()) : std::nullopt;
    if (!date) return eng::Error{"lastSolvedDay is " + eng::DescribeJsonValue(day) + ", not a date"};
    streak.lastSolvedDay = DayNumber(*date);
  }
  // A best of 3 beside a count of 5 cannot come from AfterSolving, which raises best along with
  // count, so the whole streak is refused.
  if (streak.best < streak.count) return eng::Error{"best is below count"};
  if (streak.count > 0 && !streak.lastSolvedDay) return eng::Error{"count has no lastSolvedDay"};
  return streak;
}

}  // namespace

eng::Result<EndlessRecordRead> EndlessRecordFromJson(std::string_view text) {
  EndlessRecordRead read;
  // A blank file counts as an empty record; the parser would throw on it and the file would be
  // treated as damaged.
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return read;
  Json root;
  try {
    root = Json::parse(text);
  } catch (const Json::exception& error) {
    return eng::Error{std::string("not valid JSON (") + error.what() + ")"};
  }
  if (!root.is_object()) return eng::Error{"not a JSON object"};
  if (root.contains("completed")) {
    const Json& completed = root["completed"];
    if (!completed.is_array()) {
      read.dropped.push_back("completed is " + eng::DescribeJsonValue(completed) + ", not a list");
    } else {
      for (const Json& key : completed) {
        // The type is tested first because get<std::string>() throws on any other type, and this
        // loop is outside the try block.
        if (key.is_string() && IsMadePuzzleKey(key.get<std::string>())) {
          read.data.completed.insert(key.get<std::string>());
        } else {
          read.dropped.push_back("completed: " + eng::DescribeJsonValue(key) + " is no puzzle's key");
        }
      }
    }
  }
  if (root.contains("streak")) {
    auto streak = StreakFromJson(root["streak"]);
    // A refused streak leaves the default one in place and does not cost the completed keys read
    // above.
    if (streak) read.data.streak = streak.value();
    else read.dropped.push_back("streak: " + streak.error().message);
  }
  return read;
}

std::string EndlessRecordToJson(const EndlessRecordData& data) {
  Json streak = {{"count", data.streak.count}, {"best", data.streak.best}};
  // The date is left out when no day was counted, which StreakFromJson reads back as no last day.
  if (data.streak.lastSolvedDay) {
    streak["lastSolvedDay"] = FormatIsoDate(DateOfDayNumber(*data.streak.lastSolvedDay));
  }
  Json root = {{"completed", Json::array()}, {"streak", streak}};
  for (const std::string& key : data.completed) root["completed"].push_back(key);
  return root.dump(1);
}

void EndlessRecord::Load() {
  // Starting from an empty, writable record means that a second Load keeps nothing from the first,
  // also on the early returns below.
  data_ = {};
  writable_ = true;
  const std::filesystem::path file = File();
  eng::AtomicFile::RemoveStaleTemporaries(file);
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return;
  auto text = eng::AtomicFile::Read(file, kMaxFileBytes);
  auto read = text ? EndlessRecordFromJson(text.value()) : eng::Result<EndlessRecordRead>(text.error());
  if (!read) {
    auto aside = eng::AtomicFile::MoveAside(file);
    // Once the damaged file is moved, its path is free and saving goes on; otherwise Keep refuses
    // to write over it.
    writable_ = aside.ok();
    eng::Log::Warning(file.string() + " cannot be used (" + read.error().message + "); " +
                      (aside ? "kept as " + aside.value().string() + ", starting afresh"
                             : "it could not be moved aside either (" + aside.error().message +
                                   "), so solved random puzzles are not kept this run"));
    return;
  }
  // Load does not rewrite the file, so dropped entries stay in it until the next change is saved.
  for (const std::string& line : read.value().dropped) eng::Log::Warning(file.string() + ": dropped " + line);
  data_ = std::move(read.value().data);
}

eng::Status EndlessRecord::MarkCompleted(const std::string& key) {
  return MarkCompleted(key, data_.streak);
}

eng::Status EndlessRecord::MarkCompleted(const std::string& key, const DailyStreak& streak) {
  EndlessRecordData data = data_;
  data.completed.insert(key);
  data.streak = streak;
  return Keep(std::move(data));
}

eng::Status EndlessRecord::Keep(EndlessRecordData data) {
  // Marking a solved puzzle again with the same streak changes nothing, so it succeeds without a
  // write, even while the file is not writable.
  if (data == data_) return eng::Status::Ok();
  if (!writable_) return eng::Error{File().string() + " is damaged and in the way"};
  if (auto written = eng::AtomicFile::Write(File(), EndlessRecordToJson(data)); !written) {
    return eng::Error{"cannot save " + File().string() + ": " + written.error().message};
  }
  // Memory follows the disk: a failed write returned above, so IsCompleted and Streak do not
  // report something that was not saved.
  data_ = std::move(data);
  return eng::Status::Ok();
}

}  // namespace Gridlo
