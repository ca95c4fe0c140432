#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

namespace BenchSupport {

// Times the engine's frame as the iteration and the bare reference after it in each iteration,
// so that the ratio is taken under the same load; sets bare_ms and x_bare (the engine's time
// over the reference's). For benchmarks with UseManualTime.
inline void RunBesideBare(benchmark::State& state, const std::function<void()>& engineFrame,
                          const std::function<void()>& bareFrame) {
    using Clock = std::chrono::steady_clock;
    double engineMs = 0;
    double bareMs = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        engineFrame();
        double frame = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        engineMs += frame;
        state.SetIterationTime(frame / 1000.0);
        start = Clock::now();
        bareFrame();
        bareMs += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    state.counters["bare_ms"] = bareMs / static_cast<double>(state.iterations());
    state.counters["x_bare"] = engineMs / bareMs;
}

}  // namespace BenchSupport
