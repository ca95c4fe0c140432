/*
 * Times the conversion of 1,000 points to canvas coordinates, once from screen points and once
 * from world positions that first go through a camera. Both benchmarks build a UIRun for the
 * cameras and the registered canvas, and take the same points from ScreenPoints before the loop,
 * so setup is not timed. No frame is stepped: the canvas is placed once during setup and stays as
 * it is.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/tools/CanvasMetrics.h"
#include "framework/core/tools/StaticTool.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace KavoFramWork;

// A headless run on a 1080 x 1920 screen with a registered screen-space camera canvas, and a board
// camera.
struct UIRun {
    // Declared before the runtime and therefore destroyed after it, so the data folder exists for
    // as long as the runtime that was given its path.
    TestSupport::TempFolder folder;
    std::unique_ptr<Engine::Runtime> runtime;
    Engine::Camera* uiCamera = nullptr;
    Engine::Camera* boardCamera = nullptr;

    UIRun() {
        Engine::Settings settings;
        settings.Set("data-dir", folder.Path().string());
        auto platform = std::make_unique<Engine::HeadlessPlatform>();
        // The window size is set before the platform is moved into the runtime, so the canvas and
        // cameras are created with the final screen size.
        platform->SetWindowSize(1080, 1920);
        runtime = std::make_unique<Engine::Runtime>(settings, std::make_unique<Engine::VirtualClock>(),
                                                    std::move(platform));
        uiCamera = Engine::SceneObject::Create("UICamera")->AddComponent<Engine::Camera>();
        auto* root = Engine::SceneObject::CreateWith<Engine::RectTransform>("UI Root");
        auto* canvas = root->AddComponent<Engine::Canvas>();
        canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(uiCamera);
        root->AddComponent<Engine::CanvasScaler>()->SetMatchWidthOrHeight(1.0f);
        // Registers the canvas together with the camera that the benchmarks later pass to
        // ScreenToCanvas.
        CanvasMetrics::Register(canvas, uiCamera);
        // Called by hand because no frame runs here; the conversions need a canvas that is already
        // placed.
        canvas->UpdatePlacement();
        auto* board = Engine::SceneObject::Create("Board Camera");
        // Ten units back along z from the plane z = 0, where the world benchmark puts its
        // positions.
        board->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
        boardCamera = board->AddComponent<Engine::Camera>();
    }
};

// Spreads the points over the screen with fixed arithmetic, so every run converts the same ones.
// For i = 300, x is 300 and y is 2,100 % 1,920 = 180; both stay inside 1080 x 1920.
std::vector<Engine::Vector2> ScreenPoints() {
    std::vector<Engine::Vector2> points;
    for (int i = 0; i < 1000; ++i) {
        points.push_back({static_cast<float>(i % 1080), static_cast<float>((i * 7) % 1920)});
    }
    return points;
}

// What the jigsaw board does each frame for its tiles: screen points to canvas points.
void BM_ScreenToCanvas1000(benchmark::State& state) {
    UIRun run;
    std::vector<Engine::Vector2> points = ScreenPoints();
    for (auto _ : state) {
        for (Engine::Vector2 point : points) {
            benchmark::DoNotOptimize(StaticTool::ScreenToCanvas(point, run.uiCamera));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(points.size()));
}
BENCHMARK(BM_ScreenToCanvas1000);

// A board position shown in the UI: world to screen through the board camera, then to the canvas.
void BM_WorldToCanvas1000(benchmark::State& state) {
    UIRun run;
    std::vector<Engine::Vector2> points = ScreenPoints();
    for (auto _ : state) {
        for (Engine::Vector2 point : points) {
            // The factor 0.01 turns the pixel values into small board positions: the point for i =
            // 500, (500, 1580), becomes (5, 15.8, 0).
            Engine::Vector2 screen =
                StaticTool::WorldToScreen(*run.boardCamera, {point.x * 0.01f, point.y * 0.01f, 0});
            benchmark::DoNotOptimize(StaticTool::ScreenToCanvas(screen, run.uiCamera));
        }
    }
    // An item is one point taken through both conversions, so the rate can be set beside that of
    // the screen-only benchmark.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(points.size()));
}
BENCHMARK(BM_WorldToCanvas1000);

}  // namespace
