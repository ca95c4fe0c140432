/*
 * Times TweenManager::Update alone, without a whole frame, while 10,000 eased float tweens write
 * into one vector.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/tween/Tweens.h"

namespace {

// One frame of the tween step with 10,000 running float tweens.
void BM_StepTenThousandFloatTweens(benchmark::State& state) {
    Engine::Runtime runtime;
    std::vector<float> values(10000, 0.0f);
    for (float& value : values) {
        // The lambdas keep references to the elements, so the vector must not be resized
        // afterwards. A duration of 1.0e6 at 1/60 per update takes 60 million updates, so no tween
        // ends while timed.
        Engine::Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 1.0e6f)
            .SetEase(Engine::Ease::OutCubic);
    }
    Engine::TweenManager& manager = Engine::TweenManager::Current();
    for (auto _ : state) {
        manager.Update(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_StepTenThousandFloatTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
