#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "bench/app/BootBenchSupport.h"
#include "engine/log/Log.h"
#include "tests/app/BootRunReset.h"

namespace {

using namespace BootBenchSupport;

double MillisecondsOf(const std::function<void()>& work) {
    const Clock::time_point start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The boot of the game to an interactive gallery (cover, splash, data load, main window, the
// first screen of thumbnails), the caches warm from an earlier boot, beside a bare engine start
// (a run and its first frame, drawn) in the same iteration. The game clock is virtual, so the fixed
// splash and waits cost only the work of their frames.
void BM_BootToInteractiveGallery(benchmark::State& state) {
    static Catalogue catalogue(48, 12);
    if (!catalogue.ready) {
        state.SkipWithError("no content server");
        return;
    }
    Engine::Log::SetEnabled(false);
    {
        std::unique_ptr<Engine::Runtime> warm = catalogue.MakeRun();
        if (!BootToGallery(*warm)) {
            state.SkipWithError("the gallery never became interactive");
            return;
        }
        warm.reset();
        BootTests::ResetBootRun();
    }
    double bootTotal = 0.0;
    double bareTotal = 0.0;
    for (auto _ : state) {
        bareTotal += MillisecondsOf([] {
            std::unique_ptr<Engine::Runtime> bare = catalogue.MakeRun();
            bare->GetSceneManager().RegisterScene("Empty", [](Engine::Scene&) {});
            bare->GetSceneManager().LoadScene("Empty");
            Engine::RenderPipeline::Get().RequestFrame();
            bare->StepFrames(1);
        });
        std::unique_ptr<Engine::Runtime> run;
        const double boot = MillisecondsOf([&] {
            run = catalogue.MakeRun();
            BootToGallery(*run);
        });
        state.SetIterationTime(boot / 1000.0);
        bootTotal += boot;
        run.reset();
        BootTests::ResetBootRun();
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["boot_ms"] = bootTotal / iterations;
    state.counters["bare_start_ms"] = bareTotal / iterations;
    state.counters["boot_over_bare"] = bootTotal / bareTotal;
}
BENCHMARK(BM_BootToInteractiveGallery)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// One drawn frame of the gallery tab over 1,000 pictures (one page) while its list scrolls 40
// units a frame, back and forth over its middle: cells leave and enter, bind, load their
// thumbnails from the cache and are drawn.
void BM_GalleryScrollFrame(benchmark::State& state) {
    static Catalogue catalogue(1000, 1000);
    if (!catalogue.ready) {
        state.SkipWithError("no content server");
        return;
    }
    Engine::Log::SetEnabled(false);
    std::unique_ptr<Engine::Runtime> run = catalogue.MakeRun();
    if (!BootToGallery(*run)) {
        state.SkipWithError("the gallery never became interactive");
        return;
    }
    KavoFramWork::ScrollView& view = *NewGalleryWindow::m_instance()->singlePicList()->scrollView();
    const float range = view.GetContent()->GetRect().height - view.GetViewport()->GetRect().height;
    const float low = range / 3.0f;
    const float high = 2.0f * range / 3.0f;
    float y = low;
    float step = 40.0f;
    // One pass first, so that the thumbnails of the range are cached.
    for (float at = low; at < high; at += step) {
        view.SetContentPosition({0.0f, at}, true);
        run->StepFrames(1);
    }
    for (auto _ : state) {
        y += step;
        if (y > high || y < low) {
            step = -step;
            y += 2.0f * step;
        }
        view.SetContentPosition({0.0f, y}, true);
        Engine::RenderPipeline::Get().RequestFrame();
        run->StepFrames(1);
    }
    state.counters["entries"] = static_cast<double>(view.DataCount());
    BootTests::ResetBootRun();
    run.reset();
}
BENCHMARK(BM_GalleryScrollFrame)->Unit(benchmark::kMillisecond);

}  // namespace
