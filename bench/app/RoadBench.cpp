#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>

#include "bench/app/BootBenchSupport.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "framework/core/events/UIBridge.h"
#include "game/jigsaw/core/SpecialPelkoGameCustomData.h"
#include "screens/road/GameLoadingCtrl.h"
#include "tests/app/BootRunReset.h"

namespace {

using namespace BootBenchSupport;
using KestinGame::Pelko::PelkoMapSizeType;

// The peak resident memory of the process so far, in MiB (VmHWM).
double PeakResidentMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return 0.0;
}

// The name of a picture the gallery shows.
std::string FirstGalleryPicture() {
    std::string name;
    NewGalleryWindow::m_instance()->singlePicList()->scrollView()->ForeachItem(
        [&name](KavoFramWork::ScrollViewItem& item) {
            auto* cell = dynamic_cast<PelkoParade::UI::GalleryMainListItem*>(&item);
            if (name.empty() && cell != nullptr && cell->ItemData() && cell->ItemData()->picData) {
                name = cell->ItemData()->picData->GetPicNameID();
            }
        });
    return name;
}

// From the start of the game to the first drag over a loaded 400-tile board: boot to the
// interactive gallery, the start of the picture's game through the loading bridge (its picture
// file cached by an earlier run), the load and the drag's frames. The clock is virtual, so the
// fixed splash and animations cost only the work of their frames.
bool RoadToFirstDrag(Engine::Runtime& run) {
    if (!BootToGallery(run)) {
        return false;
    }
    bool loaded = false;
    KavoFramWork::Subscription finished = KestinGame::UIBridge::onGameLoadingFinish.Subscribe(
        [&loaded](const std::shared_ptr<KestinGame::GameLoadingFinishArgs>& args) {
            loaded = args->success;
        });
    auto context = std::make_shared<KestinGame::Pelko::SpecialPelkoGameCustomData>(
        PelkoParade::UI::PicViewType::Gallery, nullptr);
    PelkoParade::UI::GameLoadingCtrl::Instance()->StartLoading(FirstGalleryPicture(), PelkoMapSizeType::_400,
                                                               context);
    const Clock::time_point limit = Clock::now() + std::chrono::seconds(60);
    while (!loaded && Clock::now() < limit) {
        run.StepFrames(1);
    }
    auto& input = Engine::Input::System();
    input.OnTouch(0, Engine::TouchEventKind::Down, {540, 900});
    run.StepFrames(1);
    for (int i = 1; i <= 10; ++i) {
        input.OnTouch(0, Engine::TouchEventKind::Move, {540.0f, 900.0f + 20.0f * static_cast<float>(i)});
        Engine::RenderPipeline::Get().RequestFrame();
        run.StepFrames(1);
    }
    input.OnTouch(0, Engine::TouchEventKind::Up, {540, 1100});
    run.StepFrames(1);
    return loaded;
}

void BM_RoadToFirstDragOf400Tiles(benchmark::State& state) {
    static Catalogue catalogue(12, 12, 2048);
    if (!catalogue.ready) {
        state.SkipWithError("no content server");
        return;
    }
    Engine::Log::SetEnabled(false);
    {
        std::unique_ptr<Engine::Runtime> warm = catalogue.MakeRun();
        if (!RoadToFirstDrag(*warm)) {
            state.SkipWithError("the board never loaded");
            return;
        }
        warm.reset();
        BootTests::ResetBootRun();
    }
    double total = 0.0;
    for (auto _ : state) {
        std::unique_ptr<Engine::Runtime> run;
        const Clock::time_point start = Clock::now();
        run = catalogue.MakeRun();
        RoadToFirstDrag(*run);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        state.SetIterationTime(ms / 1000.0);
        total += ms;
        run.reset();
        BootTests::ResetBootRun();
    }
    state.counters["road_ms"] = total / static_cast<double>(state.iterations());
    state.counters["peak_rss_mib"] = PeakResidentMiB();
}
BENCHMARK(BM_RoadToFirstDragOf400Tiles)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
