/*
 * Times Runtime::Step on a scene filled beforehand, once with 10,000 components and once with
 * 10,000 routines started on a single component. Both cases take one untimed step before the loop,
 * so that work done only in the first frame stays out of the figure.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"

namespace {

using namespace Engine;

class Empty : public Behaviour {
protected:
    void Update() override {}
};

// One frame with 10,000 components whose Update does nothing.
void BM_FrameOf10000EmptyUpdates(benchmark::State& state) {
    Runtime runtime;
    for (int i = 0; i < 100; ++i) {
        SceneObject* parent = SceneObject::Create("parent");
        for (int j = 0; j < 100; ++j) {
            // 100 parents x 100 children give the 10,000 components; the parents carry none
            // themselves.
            SceneObject::Create("child", parent)->AddComponent<Empty>();
        }
    }
    runtime.Step();
    for (auto _ : state) {
        runtime.Step();
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameOf10000EmptyUpdates)->Unit(benchmark::kMicrosecond);

// Never returns, so the number of waiting routines stays at 10,000 however many frames are timed.
Routine WaitForever() {
    for (;;) {
        co_await NextFrame{};
    }
}

// One frame that resumes 10,000 routines waiting for the next frame.
void BM_ResumeOf10000WaitingRoutines(benchmark::State& state) {
    Runtime runtime;
    Behaviour* host = SceneObject::Create("host")->AddComponent<Empty>();
    for (int i = 0; i < 10000; ++i) {
        host->StartRoutine(WaitForever());
    }
    runtime.Step();
    for (auto _ : state) {
        runtime.Step();
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_ResumeOf10000WaitingRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace
