// Programs started in a window for the benchmarks that measure them from outside: on the
// display of this session or on a private Xvfb, with their standard output read, their
// processor time and memory from /proc.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace bench {

struct Program {
  std::string name;
  std::vector<std::string> arguments;  // the program first
};

struct Running {
  pid_t pid = -1;
  int output = -1;  // read end of its standard output
};

inline Running Start(const Program& program, const std::string& display) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeFds[1], STDOUT_FILENO);
    close(pipeFds[0]);
    close(pipeFds[1]);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDERR_FILENO);
    setenv("DISPLAY", display.c_str(), 1);
    setenv("GRIDLO_REPORT_FIRST_FRAME", "1", 1);
    setenv("ALSOFT_DRIVERS", "null", 0);  // no sound card needed, and no probing for one
    std::vector<char*> argv;
    for (const std::string& a : program.arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(pipeFds[1]);
  return {pid, pipeFds[0]};
}

inline void Stop(Running& r) {
  if (r.pid > 0) {
    kill(r.pid, SIGTERM);
    int status = 0;
    for (int i = 0; i < 50 && waitpid(r.pid, &status, WNOHANG) == 0; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (waitpid(r.pid, &status, WNOHANG) == 0) {
      kill(r.pid, SIGKILL);
      waitpid(r.pid, &status, 0);
    }
  }
  if (r.output >= 0) close(r.output);
  r = {};
}

// Waits for a line holding `text` on its standard output; false after 30 s or when the
// program ends.
inline bool WaitForOutput(const Running& r, const std::string& text) {
  using Clock = std::chrono::steady_clock;
  std::string seen;
  const auto deadline = Clock::now() + std::chrono::seconds(30);
  while (Clock::now() < deadline) {
    pollfd p{r.output, POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    char buffer[256];
    const ssize_t n = read(r.output, buffer, sizeof buffer);
    if (n <= 0) return false;
    seen.append(buffer, static_cast<std::size_t>(n));
    if (seen.find(text) != std::string::npos) return true;
  }
  return false;
}

// Waits for the "first frame drawn" line.
inline bool WaitForFirstFrame(const Running& r) { return WaitForOutput(r, "first frame drawn"); }

inline long StatusKiB(pid_t pid, const std::string& field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field + ":", 0) == 0) return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
  return 0;
}

inline double CpuSeconds(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text;  // one line
  std::getline(stat, text);
  const auto close = text.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream rest(text.substr(close + 2));
  std::string field;
  double user = 0, system = 0;
  for (int i = 3; i <= 15 && rest >> field; ++i) {
    if (i == 14) user = std::stod(field);
    if (i == 15) system = std::stod(field);
  }
  return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Context switches of every thread of the process so far: each is a wake-up.
inline long long ContextSwitches(pid_t pid) {
  long long total = 0;
  std::error_code ec;
  for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
    const pid_t tid = static_cast<pid_t>(std::stol(task.path().filename().string()));
    std::ifstream status("/proc/" + std::to_string(pid) + "/task/" + std::to_string(tid) + "/status");
    std::string line;
    while (std::getline(status, line))
      if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
        total += std::strtoll(line.c_str() + line.find(':') + 1, nullptr, 10);
  }
  return total;
}

// A private X server for machines without a display; stopped with the benchmark.
struct PrivateDisplay {
  pid_t pid = -1;
  std::string name;
  ~PrivateDisplay() {
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
  }
};

inline std::optional<std::string> StartXvfb(PrivateDisplay& display) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return std::nullopt;
  const pid_t pid = fork();
  if (pid == 0) {
    close(pipeFds[0]);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDERR_FILENO);
    dup2(quiet, STDOUT_FILENO);
    const std::string fd = std::to_string(pipeFds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x2000x24", "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeFds[1]);
  display.pid = pid;
  std::string number;
  char c = 0;
  while (read(pipeFds[0], &c, 1) == 1 && c != '\n') number += c;
  close(pipeFds[0]);
  if (number.empty()) return std::nullopt;
  return ":" + number;
}

// The display to use: this session's, else a private Xvfb started into `xvfb`; none when
// neither is there.
inline std::optional<std::string> DisplayFor(PrivateDisplay& xvfb) {
  const char* own = std::getenv("DISPLAY");
  if (own && *own) return std::string(own);
  return StartXvfb(xvfb);
}

}  // namespace bench
