// Timing whole programs from outside, for the benchmarks that compare a command with the
// least a program costs or with another solver: start, wait, and the wall and processor
// time the run took.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace bench {

struct ProcessRun {
  double wallMs = 0;
  double cpuMs = 0;  // user and system time of the program
  bool ok = false;   // it ran and exited 0
};

// Runs `arguments` (the program first) with its output thrown away.
inline ProcessRun RunProcess(const std::vector<std::string>& arguments) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  ProcessRun run;
  if (pid < 0) return run;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return run;
  run.wallMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_usec) / 1000.0; };
  run.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

struct ProcessTimes {
  double wallMs = 0;  // median of the runs' wall times
  double cpuMs = 0;   // median of their processor times
  bool ok = false;    // every run exited 0
};

inline ProcessTimes MedianTimes(const std::vector<std::string>& arguments, int runs) {
  std::vector<double> walls, cpus;
  for (int i = 0; i < runs; ++i) {
    const ProcessRun run = RunProcess(arguments);
    if (!run.ok) return {};
    walls.push_back(run.wallMs);
    cpus.push_back(run.cpuMs);
  }
  std::sort(walls.begin(), walls.end());
  std::sort(cpus.begin(), cpus.end());
  return {walls[walls.size() / 2], cpus[cpus.size() / 2], true};
}

}  // namespace bench
