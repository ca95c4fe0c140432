#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "bench/framework/ui/HeadlessRun.h"
#include "engine/assets/ResourceStore.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIModule.h"
#include "framework/ui/BaseWindow.h"
#include "framework/ui/UIFrameworkModule.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIResPathAttribute.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace KavoFramWork;

constexpr int kElements = 200;
constexpr int kWindows = 10;

// A popup of 200 elements (20 rows of a panel with 9 icons), binding its 20 row panels by path.
template <int N>
class BenchWindow final : public BaseWindow {
protected:
    void OnInitProperty(UIWindowProperty& property) override {
        property.windowType = UIWindowType::Popup;
        property.bgMaskMode = UIWindowBgMaskMode::Black;
    }
    void OnInit() override {
        for (int row = 0; row < kElements / 10; ++row) {
            benchmark::DoNotOptimize(BindField<Engine::Image>("Rows/Row" + std::to_string(row)));
        }
    }
};

nlohmann::json Node(const std::string& name, nlohmann::json rect, nlohmann::json color) {
    return {{"name", name},
            {"layer", 5},
            {"rect", std::move(rect)},
            {"components", nlohmann::json::array({{{"type", "Image"}, {"color", std::move(color)}}})}};
}

// The window template: a root canvas, a rows node and 20 rows of 10 elements each (the row itself
// and 9 icons).
nlohmann::json WindowTemplate() {
    nlohmann::json rows = nlohmann::json::array();
    for (int row = 0; row < kElements / 10; ++row) {
        nlohmann::json icons = nlohmann::json::array();
        for (int icon = 0; icon < 9; ++icon) {
            icons.push_back(Node("Icon" + std::to_string(icon),
                                 {{"anchoredPosition", {-400 + icon * 100, 0}}, {"sizeDelta", {80, 60}}},
                                 {0.3, 0.5, 0.9, 1}));
        }
        nlohmann::json rowNode =
            Node("Row" + std::to_string(row),
                 {{"anchoredPosition", {0, 700 - row * 74}}, {"sizeDelta", {960, 70}}}, {1, 1, 1, 1});
        rowNode["children"] = std::move(icons);
        rows.push_back(std::move(rowNode));
    }
    return {{"name", "BenchWindow"},
            {"layer", 5},
            {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}},
            {"components", nlohmann::json::array({{{"type", "Canvas"}, {"overrideSorting", true}}})},
            {"children", nlohmann::json::array({{{"name", "Rows"},
                                                 {"layer", 5},
                                                 {"rect", nlohmann::json::object()},
                                                 {"children", std::move(rows)}}})}};
}

template <int... N>
bool DeclarePaths(std::integer_sequence<int, N...>) {
    return (UIResPath<BenchWindow<N>>("UI/Prefabs/Bench/Window") && ...);
}
[[maybe_unused]] const bool kDeclared = DeclarePaths(std::make_integer_sequence<int, kWindows>());

// A headless 1080 x 1920 run whose resources hold the UI root and the bench window template.
class WindowRun {
public:
    WindowRun() {
        std::filesystem::create_directories(m_Folder.Path() / "UI/Prefabs/Bench");
        std::filesystem::create_directories(m_Folder.Path() / "Config");
        for (const char* file : {"UI/Prefabs/UI Root.template", "Config/build_info_temp.txt"}) {
            std::filesystem::copy_file(std::string(PELKO_SOURCE_RESOURCES_DIR) + "/" + file, m_Folder / file);
        }
        std::ofstream(m_Folder / "UI/Prefabs/Bench/Window.template") << WindowTemplate().dump();
        m_Runtime = BenchSupport::MakeHeadlessRun(m_Folder.Path());
        m_Runtime->GetService<Engine::ResourceStore>().SetRoot(m_Folder.Path().string());
        Manager();
        m_Runtime->StepFrames(1);
    }

    static UIManager& Manager() { return *UIManager::Instance(); }
    void Step() { m_Runtime->StepFrames(1); }

    template <int... N>
    void ShowAll(std::integer_sequence<int, N...>) {
        (Manager().ShowWindow<BenchWindow<N>>(false), ...);
    }

private:
    TestSupport::TempFolder m_Folder;
    std::unique_ptr<Engine::Runtime> m_Runtime;
};

void RegisterModules() {
    static const bool registered = [] {
        Engine::RegisterRenderModule();
        Engine::RegisterUIModule();
        RegisterUIFrameworkModule();
        return true;
    }();
    (void)registered;
}

// First show of a window: template build, bound fields, depth, mask and show steps without the
// animation; then its hide and destruction, so that every round builds it again.
void BM_WindowBuildShowHide200(benchmark::State& state) {
    RegisterModules();
    WindowRun run;
    for (auto _ : state) {
        benchmark::DoNotOptimize(run.Manager().ShowWindow<BenchWindow<0>>(false));
        run.Manager().HideWindow<BenchWindow<0>>(false);
        run.Manager().DestroyWindow<BenchWindow<0>>();
    }
    state.SetItemsProcessed(state.iterations() * kElements);
}
BENCHMARK(BM_WindowBuildShowHide200)->Unit(benchmark::kMicrosecond);

// A later show and hide of the same window: depth, mask check and the show and hide steps.
void BM_WindowShowHide200(benchmark::State& state) {
    RegisterModules();
    WindowRun run;
    run.Manager().PreLoadWindow<BenchWindow<0>>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(run.Manager().ShowWindow<BenchWindow<0>>(false));
        run.Manager().HideWindow<BenchWindow<0>>(false);
    }
}
BENCHMARK(BM_WindowShowHide200)->Unit(benchmark::kMicrosecond);

// A frame with 10 such windows open (2000 elements), drawn headless, or only stepped (updates,
// back key, layout) without drawing.
void BM_FrameWith10Windows(benchmark::State& state) {
    RegisterModules();
    WindowRun run;
    run.ShowAll(std::make_integer_sequence<int, kWindows>());
    const bool draw = state.range(0) != 0;
    Engine::RenderPipeline::Get().SetDrawEveryFrame(draw);
    run.Step();
    for (auto _ : state) {
        run.Step();
    }
    state.SetLabel(draw ? "drawn" : "not drawn");
}
BENCHMARK(BM_FrameWith10Windows)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
