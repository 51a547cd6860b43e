// Registering the game's fonts (the CJK collection shipped in the resources) as a run does
// at start-up, and the first text laid out with them afterwards: time, and the memory the
// process holds resident for them (the file is mapped, so only the pages read count).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/gfx/font_registry.h"
#include "engine/gfx/text_layout.h"

namespace {

std::filesystem::path GameFont() {
  const std::filesystem::path shipped =
      std::filesystem::path(GRIDLO_RESOURCES) / "Fonts" / "NotoSansCJK-Regular.ttc";
  return std::filesystem::exists(shipped) ? shipped : std::filesystem::path(eng::kSystemCjkFontPath);
}

double ResidentMiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void Require(const eng::Status& registered) {
  if (registered) return;
  std::fprintf(stderr, "benchmark: %s\n", registered.error().message.c_str());
  std::exit(1);
}

void Register(eng::FontRegistry& fonts, const std::filesystem::path& path) {
  Require(fonts.RegisterCjkCollection(path));
}

void LayOutFirstText(eng::FontRegistry& fonts) {
  eng::TextSettings settings;
  settings.pixelSize = 40;
  settings.box = {0, 0, 540, 200};
  const eng::TextLayout layout = eng::LayoutText(*fonts.Default(), "스테이지 1 클리어", settings);
  benchmark::DoNotOptimize(layout.quads.data());
}

// The resident growth of one registration (and first text) in a fresh registry, taken
// before the timed runs so the figure is that of a start-up.
template <bool withText>
double ResidentGrowth(const std::filesystem::path& path) {
  const double before = ResidentMiB();
  eng::FontRegistry fonts;
  Register(fonts, path);
  if (withText) LayOutFirstText(fonts);
  return ResidentMiB() - before;
}

void BM_RegisterGameFonts(benchmark::State& state) {
  const auto path = GameFont();
  const double growth = ResidentGrowth<false>(path);
  for (auto _ : state) {
    eng::FontRegistry fonts;
    Register(fonts, path);
    benchmark::DoNotOptimize(fonts.Default());
  }
  state.counters["resident_MiB"] = growth;
}
BENCHMARK(BM_RegisterGameFonts)->Unit(benchmark::kMillisecond);

// What a run registers: the shipped collection, and the system's copy behind it as spares.
void BM_RegisterGameFontsWithSpares(benchmark::State& state) {
  const auto path = GameFont();
  const auto spares = [](eng::FontRegistry& fonts) {
    Require(fonts.RegisterCjkSpares(std::filesystem::path(eng::kSystemCjkFontPath)));
  };
  const double before = ResidentMiB();
  {
    eng::FontRegistry fonts;
    Register(fonts, path);
    spares(fonts);
    state.counters["resident_MiB"] = ResidentMiB() - before;
  }
  for (auto _ : state) {
    eng::FontRegistry fonts;
    Register(fonts, path);
    spares(fonts);
    benchmark::DoNotOptimize(fonts.Default());
  }
}
BENCHMARK(BM_RegisterGameFontsWithSpares)->Unit(benchmark::kMillisecond);

void BM_RegisterGameFontsAndLayOutAText(benchmark::State& state) {
  const auto path = GameFont();
  const double growth = ResidentGrowth<true>(path);
  for (auto _ : state) {
    eng::FontRegistry fonts;
    Register(fonts, path);
    LayOutFirstText(fonts);
  }
  state.counters["resident_MiB"] = growth;
}
BENCHMARK(BM_RegisterGameFontsAndLayOutAText)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
