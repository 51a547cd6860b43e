// Start-up as a player's machine sees it: the game and the least SDL2 program that shows a
// window (bench/minimal_window.cpp) are each started in a window, on the display of this
// session or on a private Xvfb when there is none, and measured side by side. The same
// program drawing one textured quad with a sound device open is the second yardstick: what
// the driver and the sound library cost any game before it holds a picture of its own.
//   first frame  from starting the program to its first frame being shown (median of runs)
//   peak memory  the most resident memory after 5 s, idle on the first page
//   idle CPU     processor time over the next 8 s, as a share of one core
//   wake-ups     how often its threads were woken over those 8 s (context switches of
//                every thread, a second)
// The game is measured twice: as shipped (its first page plays music, so the sound output
// runs) and with music and effects switched off in its settings, the still, silent page on
// which the program should sleep but for a few wake-ups a second.
// The programs print "first frame drawn" when their first frame is shown (the game does
// so when GRIDLO_REPORT_FIRST_FRAME is set).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kFirstFrameRuns = 5;
constexpr auto kSettle = std::chrono::seconds(5);
constexpr auto kIdleWindow = std::chrono::seconds(8);

struct Program {
  std::string name;
  std::vector<std::string> arguments;  // the program first
};

struct Running {
  pid_t pid = -1;
  int output = -1;  // read end of its standard output
};

Running Start(const Program& program, const std::string& display) {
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

void Stop(Running& r) {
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

// Waits for the "first frame drawn" line; false after 30 s or when the program ends.
bool WaitForFirstFrame(const Running& r) {
  std::string seen;
  const auto deadline = Clock::now() + std::chrono::seconds(30);
  while (Clock::now() < deadline) {
    pollfd p{r.output, POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    char buffer[256];
    const ssize_t n = read(r.output, buffer, sizeof buffer);
    if (n <= 0) return false;
    seen.append(buffer, static_cast<std::size_t>(n));
    if (seen.find("first frame drawn") != std::string::npos) return true;
  }
  return false;
}

long StatusKiB(pid_t pid, const std::string& field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field + ":", 0) == 0) return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
  return 0;
}

double CpuSeconds(pid_t pid) {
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
long long ContextSwitches(pid_t pid) {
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

struct Figures {
  double firstFrameMs = 0;
  double peakMiB = 0;
  double idleCpuPercent = 0;
  double wakeupsPerSecond = 0;
  bool ok = false;
};

Figures Measure(const Program& program, const std::string& display) {
  Figures f;
  std::vector<double> times;
  for (int run = 0; run < kFirstFrameRuns; ++run) {
    const auto start = Clock::now();
    Running r = Start(program, display);
    const bool shown = r.pid > 0 && WaitForFirstFrame(r);
    const auto shownAt = Clock::now();
    if (!shown) {
      Stop(r);
      return f;
    }
    times.push_back(std::chrono::duration<double, std::milli>(shownAt - start).count());
    if (run + 1 < kFirstFrameRuns) {
      Stop(r);
      continue;
    }
    std::this_thread::sleep_for(kSettle);
    f.peakMiB = static_cast<double>(StatusKiB(r.pid, "VmHWM")) / 1024.0;
    const double before = CpuSeconds(r.pid);
    const long long switchesBefore = ContextSwitches(r.pid);
    std::this_thread::sleep_for(kIdleWindow);
    const double after = CpuSeconds(r.pid);
    const double window = std::chrono::duration<double>(kIdleWindow).count();
    f.idleCpuPercent = 100.0 * (after - before) / window;
    f.wakeupsPerSecond = static_cast<double>(ContextSwitches(r.pid) - switchesBefore) / window;
    Stop(r);
  }
  std::sort(times.begin(), times.end());
  f.firstFrameMs = times[times.size() / 2];
  f.ok = true;
  return f;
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

std::optional<std::string> StartXvfb(PrivateDisplay& display) {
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

Figures g_game, g_silent, g_minimal, g_floor;

void Report(benchmark::State& state, const Figures& f) {
  for (auto _ : state) state.SetIterationTime(f.firstFrameMs / 1000.0);
  state.counters["first_frame_ms"] = f.firstFrameMs;
  state.counters["peak_MiB"] = f.peakMiB;
  state.counters["idle_cpu_pct"] = f.idleCpuPercent;
  state.counters["idle_wakeups_per_s"] = f.wakeupsPerSecond;
}

void BM_StartUpGridlo(benchmark::State& state) {
  Report(state, g_game);
  state.counters["first_frame_ratio"] = g_game.firstFrameMs / g_minimal.firstFrameMs;
  state.counters["peak_memory_ratio"] = g_game.peakMiB / g_minimal.peakMiB;
  state.counters["peak_memory_ratio_textured_sound"] = g_game.peakMiB / g_floor.peakMiB;
  state.counters["game_own_MiB"] = g_game.peakMiB - g_floor.peakMiB;
}
void BM_StillSilentPageGridlo(benchmark::State& state) {
  Report(state, g_silent);
  state.counters["idle_cpu_pct_textured_sound"] = g_floor.idleCpuPercent;
  state.counters["idle_wakeups_textured_sound"] = g_floor.wakeupsPerSecond;
}
void BM_StartUpMinimalSdl(benchmark::State& state) { Report(state, g_minimal); }
void BM_StartUpMinimalTexturedWithSound(benchmark::State& state) { Report(state, g_floor); }

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  PrivateDisplay xvfb;
  std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
  if (display.empty()) {
    auto started = StartXvfb(xvfb);
    if (!started) {
      std::fprintf(stderr, "bench_startup: no display and Xvfb would not start; skipped\n");
      return 0;
    }
    display = *started;
  }
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "gridlo-bench-startup";
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
  g_minimal = Measure({"minimal", {MINIMAL_PROGRAM}}, display);
  g_floor = Measure({"minimal textured with sound", {MINIMAL_PROGRAM, "--textured", "--sound"}}, display);
  g_game = Measure({"gridlo",
                    {GRIDLO_PROGRAM, "--resources", GRIDLO_RESOURCES, "--data-dir", data.string(), "--lang", "en"}},
                   display);
  std::filesystem::remove_all(data, ec);
  std::filesystem::create_directories(data, ec);
  std::ofstream(data / "preferences.json") << R"({"UseSound": 0, "UseBGM_1": 0, "UseBGM_2": 0, "UseBGM_3": 0})";
  g_silent = Measure({"gridlo, sound off",
                      {GRIDLO_PROGRAM, "--resources", GRIDLO_RESOURCES, "--data-dir", data.string(), "--lang", "en"}},
                     display);
  std::filesystem::remove_all(data, ec);
  if (!g_game.ok || !g_silent.ok || !g_minimal.ok || !g_floor.ok) {
    std::fprintf(stderr, "bench_startup: a program showed no frame on %s\n", display.c_str());
    return 1;
  }
  benchmark::RegisterBenchmark("BM_StartUpMinimalSdl", BM_StartUpMinimalSdl)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_StartUpMinimalTexturedWithSound", BM_StartUpMinimalTexturedWithSound)
      ->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_StartUpGridlo", BM_StartUpGridlo)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_StillSilentPageGridlo", BM_StillSilentPageGridlo)
      ->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
