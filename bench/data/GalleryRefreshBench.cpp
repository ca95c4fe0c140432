/*
 * Measures loading a whole gallery list through the real load manager, from a pull-down refresh to
 * the last page. One Setup holds the local server, the runtime and the loaded data, and is shared
 * by all runs of the benchmark. Page turns the asynchronous requests into blocking calls by
 * stepping the runtime until the callback has stored its answer.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "bench/support/LocalContent.h"
#include "data/content/ContentProxies.h"
#include "data/content/NetPictureDataProxy.h"
#include "data/content/NetPictureLoadManager.h"
#include "data/manager/DataHelper.h"
#include "data/manager/DataManager.h"
#include "data/net/NetListener.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "framework/core/kernel/RoutineController.h"
#include "framework/core/persistence/TrellTools.h"

namespace {

using namespace PelkoParade::QD;

// Ten pages of twelve need 120 pictures, which is the number Setup asks the catalogue for.
constexpr int kPages = 10;
constexpr int kPageSize = 12;

// A catalogue of exactly ten gallery pages, the local server over it, and the game's data up
// with the real content proxies, made once.
struct Setup {
    // Declared before the runtime, so that it is destroyed after it and the server outlives its
    // client.
    BenchSupport::LocalContent content;
    std::unique_ptr<Engine::Runtime> runtime;
    bool ready = false;

    Setup() {
        Engine::Log::SetEnabled(false);
        ContentTools::MakerOptions options = BenchSupport::LocalContent::GalleryOnly(kPages * kPageSize);
        options.size = 64;
        options.thumbSize = 32;
        options.galleryPageSize = kPageSize;
        if (!content.Start(options)) {
            return;
        }
        runtime = std::make_unique<Engine::Runtime>();
        auto& settings = runtime->GetSettings();
        settings.Set("data-dir", (content.Folder() / "data").string());
        content.PointAt(settings);
        KavoFramWork::TrellTools::Init();
        NetListener::Instance();
        // The content proxies are registered before the data manager is first asked for here, so
        // that the load below includes them.
        ContentProxies::Register();
        bool booted = false;
        KavoFramWork::RoutineController::DoRoutine(
            DataManager::Instance()->LoadData([&booted] { booted = true; }));
        // The load advances only as frames are stepped. The bound of 2,000 frames ends the wait if
        // it never finishes, and ready then stays false.
        for (int frame = 0; frame < 2000 && !booted; ++frame) {
            runtime->Step();
        }
        ready = booted;
    }
};

Setup& Shared() {
    // Built on the first call and kept, because the library may call the benchmark function
    // several times while it settles the iteration count.
    static Setup setup;
    return setup;
}

// Steps frames until the page answered; its code.
NetLoadResponseType Page(Engine::Runtime& runtime, bool refresh) {
    std::optional<NetLoadResponseType> answer;
    auto done = [&answer](NetLoadResponseType code, int) { answer = code; };
    if (refresh) {
        NetPictureLoadManager::Instance()->LoadPictureListByPullDown(0, "all", done);
    } else {
        NetPictureLoadManager::Instance()->LoadPictureListByScrollUp(0, "all", done);
    }
    // There is no frame limit here: the callback must come, with success or failure, for the loop
    // to end.
    while (!answer) {
        runtime.Step();
    }
    return *answer;
}

// A refresh of the main list and nine next pages, each read, filtered, stored, registered in the
// address and MD5 tables and announced, until the end flag.
void BM_GalleryRefreshOf10Pages(benchmark::State& state) {
    Setup& setup = Shared();
    if (!setup.ready) {
        state.SkipWithError("no server or no data");
        return;
    }
    int failed = 0;
    for (auto _ : state) {
        // The refresh brings the first page and the loop below the other nine. A failed page is
        // counted and does not stop the run.
        failed += Page(*setup.runtime, true) == NetLoadResponseType::Success ? 0 : 1;
        for (int page = 1; page < kPages; ++page) {
            failed += Page(*setup.runtime, false) == NetLoadResponseType::Success ? 0 : 1;
        }
    }
    // Read after the last iteration, so entries and at_end describe the final list, while failed
    // sums over all iterations.
    auto* gallery = DataHelper::GetData<NetPictureDataProxy>();
    state.counters["entries"] = gallery ? static_cast<double>(gallery->GetNetPictureList(0).size()) : 0.0;
    state.counters["at_end"] = gallery && gallery->IsClassDataEnd(0) ? 1.0 : 0.0;
    state.counters["failed"] = failed;
}
// Wall-clock time is used, so that waiting for the server's replies counts as well.
BENCHMARK(BM_GalleryRefreshOf10Pages)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
