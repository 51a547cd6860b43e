// The engine's log: three levels, printed to stderr, kept in a short history for
// the automation state dump, and capturable by tests.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string message;
};

class Log {
 public:
  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }
  static void Write(LogLevel level, std::string_view message);

  // The most recent warnings and errors, oldest first (at most kHistorySize).
  static std::vector<LogEntry> RecentProblems();
  static void ClearHistory();
  // Whether entries also go to stderr (tests switch this off to keep output short).
  static void SetEcho(bool echo);

  static constexpr std::size_t kHistorySize = 32;

  using Sink = std::function<void(const LogEntry&)>;

 private:
  friend class LogCapture;
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
};

const char* LevelName(LogLevel level);

// Collects every entry written while it lives; for tests that assert on log lines.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& Entries() const { return entries_; }
  // Messages of one level, in order.
  std::vector<std::string> Messages(LogLevel level) const;
  bool Contains(LogLevel level, std::string_view message) const;
  void Clear() { entries_.clear(); }

 private:
  std::vector<LogEntry> entries_;
  int sinkId_ = 0;
};

}  // namespace eng
