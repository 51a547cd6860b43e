// Per-frame cost of the tween manager: many value tweens, many sequences, and the churn of
// short tweens made and dropped every frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"

namespace {

// Measures how long one 1/60 s manager update takes under three loads. Each benchmark builds its
// own manager and puts a scope on it before making tweens, since the Tweens calls are not handed a
// manager. The first two set up endless tweens outside the timed loop, while the last creates
// tweens inside it.
constexpr float kFrame = 1.0f / 60.0f;

void BM_UpdateValueTweens(benchmark::State& state) {
  eng::TweenManager manager;
  eng::TweenManagerScope scope(manager);
  std::vector<float> values(static_cast<std::size_t>(state.range(0)));
  // The lambdas hold references to the vector's elements, so it must not be resized while the
  // tweens live.
  for (float& v : values)
    eng::Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.7f)
        .SetLoops(eng::kInfiniteLoops, eng::LoopType::Yoyo);
  for (auto _ : state) {
    manager.Update(kFrame);
    benchmark::DoNotOptimize(values.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UpdateValueTweens)->Arg(100)->Arg(1000);

void BM_UpdateSequences(benchmark::State& state) {
  eng::TweenManager manager;
  eng::TweenManagerScope scope(manager);
  std::vector<float> values(static_cast<std::size_t>(state.range(0)) * 4);
  int calls = 0;
  for (std::size_t i = 0; i < values.size(); i += 4) {
    // The pointer is captured by value because k is gone once the lambda returns.
    auto part = [&values](std::size_t k, float duration) {
      float* v = &values[k];
      return eng::Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, duration);
    };
    // One pass lasts 0.5 + 0.5 + 0.1 + 0.3 = 1.4 s, as the joined 0.25 s part runs beside the
    // first.
    eng::Tweens::NewSequence()
        .Append(part(i, 0.5f))
        .Join(part(i + 1, 0.25f))
        .AppendCallback([&calls] { ++calls; })
        .Append(part(i + 2, 0.5f))
        .AppendInterval(0.1f)
        .Append(part(i + 3, 0.3f))
        .AppendCallback([&calls] { ++calls; })
        .SetLoops(eng::kInfiniteLoops, eng::LoopType::Yoyo);
  }
  for (auto _ : state) {
    manager.Update(kFrame);
    benchmark::DoNotOptimize(calls);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UpdateSequences)->Arg(100)->Arg(1000);

// Every frame 50 tweens of a few frames each are made; as many finish and are dropped.
void BM_ShortTweenChurn(benchmark::State& state) {
  eng::TweenManager manager;
  eng::TweenManagerScope scope(manager);
  float value = 0.0f;
  for (auto _ : state) {
    // At 0.05 s, a tween spans about three frames, so roughly 150 are alive at once.
    for (int i = 0; i < 50; ++i)
      eng::Tweens::To([&value] { return value; }, [&value](float x) { value = x; }, 1.0f,
                      0.05f);
    manager.Update(kFrame);
  }
  // The 50 must match the inner loop's count.
  state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(BM_ShortTweenChurn);

}  // namespace
