/*
 * Sends each entry to stderr, to a bounded history of problems and to registered sinks, with all
 * shared state in one object behind one mutex. Write does the echo and the history under the lock,
 * copies the sink list, then calls the copies after unlocking. LogCapture is a sink that lives as
 * long as its object.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <deque>
#include <mutex>
#include <utility>

namespace eng {
namespace {

struct LogState {
  std::mutex mutex;
  std::vector<std::pair<int, Log::Sink>> sinks;
  std::deque<LogEntry> history;
  int nextSinkId = 1;
  bool echo = true;
};

// Built on first use, so logging also works during the initialisation of other static objects.
LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
  LogEntry entry{level, std::string(message)};
  std::vector<Sink> sinks;
  {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.echo) std::fprintf(stderr, "[%s] %s\n", LevelName(level), entry.message.c_str());
    if (level != LogLevel::Info) {
      s.history.push_back(entry);
      // At most kHistorySize entries stay: with 32 kept, the 33rd pushes out the oldest. Info
      // entries never enter, so they cannot crowd out problems.
      if (s.history.size() > kHistorySize) s.history.pop_front();
    }
    for (auto& [id, sink] : s.sinks) sinks.push_back(sink);
  }
  // Sinks run outside the lock so that one may log again.
  for (auto& sink : sinks) sink(entry);
}

std::vector<LogEntry> Log::RecentProblems() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  // Copied while the lock is held; the caller's list does not change with later writes.
  return {s.history.begin(), s.history.end()};
}

void Log::ClearHistory() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.history.clear();
}

void Log::SetEcho(bool echo) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.echo = echo;
}

int Log::AddSink(Sink sink) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  int id = s.nextSinkId++;
  s.sinks.emplace_back(id, std::move(sink));
  return id;
}

void Log::RemoveSink(int id) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.sinks, [id](const auto& p) { return p.first == id; });
}

LogCapture::LogCapture() {
  // The sink holds this object's address, so a capture must stay where it was built; its copy
  // operations are deleted for that reason.
  sinkId_ = Log::AddSink([this](const LogEntry& e) { entries_.push_back(e); });
}

LogCapture::~LogCapture() { Log::RemoveSink(sinkId_); }

std::vector<std::string> LogCapture::Messages(LogLevel level) const {
  std::vector<std::string> out;
  for (const auto& e : entries_)
    if (e.level == level) out.push_back(e.message);
  return out;
}

bool LogCapture::Contains(LogLevel level, std::string_view message) const {
  for (const auto& e : entries_)
    if (e.level == level && e.message == message) return true;
  return false;
}

}  // namespace eng
