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

#include "bench/windowed_programs.h"

namespace {

using bench::ContextSwitches;
using bench::CpuSeconds;
using bench::PrivateDisplay;
using bench::Program;
using bench::Running;
using bench::StatusKiB;
using bench::Stop;
using bench::WaitForFirstFrame;

using Clock = std::chrono::steady_clock;
constexpr int kFirstFrameRuns = 5;
constexpr auto kSettle = std::chrono::seconds(5);
constexpr auto kIdleWindow = std::chrono::seconds(8);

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
    Running r = bench::Start(program, display);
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
  const std::optional<std::string> shown = bench::DisplayFor(xvfb);
  if (!shown) {
    std::fprintf(stderr, "bench_startup: no display and Xvfb would not start; skipped\n");
    return 0;
  }
  const std::string display = *shown;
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
