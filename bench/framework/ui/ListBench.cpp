/*
 * Measures what a frame of a long list costs, for plain rows and for a masonry gallery, at 100,
 * 1000 and 10000 entries. The list is built as a JSON template, written to a temporary folder,
 * loaded through the engine's resources and filled with numbered entries. One benchmark sets the
 * scroll position itself, the other sends touches and lets the list coast. Both register the
 * modules first, build their run outside the timed loop, and take the difference of a process-wide
 * bind counter around it.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "bench/framework/ui/HeadlessRun.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ResourceStore.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIModule.h"
#include "engine/ui/UISystem.h"
#include "framework/ui/GalleryScrollView.h"
#include "framework/ui/GalleryScrollViewItemData.h"
#include "framework/ui/ListTemplateTypes.h"
#include "framework/ui/ScrollView.h"
#include "framework/ui/ScrollViewItemData.h"
#include "framework/ui/UIFrameworkModule.h"
#include "tests/support/TempFolder.h"

namespace {

using Engine::Vector2;
using namespace KavoFramWork;

// A picture cell, bound to its entry's number; counts the binds of all cells.
class BenchCell final : public ScrollViewItem {
public:
    // The total lives for the whole process and is not reset between runs, so a caller keeps the
    // value from before its loop and subtracts it.
    static std::int64_t& Binds() {
        static std::int64_t binds = 0;
        return binds;
    }

protected:
    void OnRefreshData(int index, const std::any&) override {
        benchmark::DoNotOptimize(index);
        ++Binds();
    }
};

void RegisterModules() {
    // The static initializer runs the lambda once per process, however often the library calls the
    // benchmarks. It has to run before a ListRun loads its template, whose cells name the
    // BenchCell type registered here.
    static const bool registered = [] {
        Engine::RegisterRenderModule();
        Engine::RegisterUIModule();
        RegisterUIFrameworkModule();
        ListTemplateTypes::RegisterItem<BenchCell>("BenchCell");
        return true;
    }();
    (void)registered;
}

using Json = nlohmann::json;

Json Node(const std::string& name, Json rect, Json components, Json children = Json::array()) {
    return {{"name", name},
            {"layer", 5},
            {"rect", std::move(rect)},
            {"components", std::move(components)},
            {"children", std::move(children)}};
}

// A cell template: an image with a white inner frame.
Json Cell(const std::string& name, Vector2 size) {
    // Anchored to the cell's corners with a size delta of -20, the frame follows the cell's size:
    // a 340 x 340 cell gets a 320 x 320 frame.
    Json frame = Node("Frame", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {-20, -20}}},
                      Json::array({{{"type", "Image"}, {"color", {1, 1, 1, 1}}}}));
    return Node(name, {{"sizeDelta", {size.x, size.y}}},
                Json::array({{{"type", "Image"}, {"color", {0.56, 0.82, 1, 1}}}, {{"type", "BenchCell"}}}),
                Json::array({frame}));
}

// A full-screen vertical list of the view class, with the row, picture and theme templates.
Json ListTemplate(const char* viewType) {
    Json stretch = {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}};
    // Anchors and pivot at the top left pin the content's top edge, so a growing y position
    // scrolls further down the list. The height here is only a start; Range reads the real one
    // once the list is filled.
    Json content =
        Node("Content",
             {{"anchorMin", {0, 1}}, {"anchorMax", {0, 1}}, {"pivot", {0, 1}}, {"sizeDelta", {1080, 1920}}},
             Json::array());
    Json viewport =
        Node("Viewport", stretch, Json::array({{{"type", "EmptyImage"}}, {{"type", "RectMask2D"}}}),
             Json::array({content}));
    // Fill picks a template by these names, and its gallery entries repeat the Picture and Theme
    // sizes, so a change here must be made there too.
    Json templates =
        Node("Templates", Json::object(), Json::array(),
             Json::array({Cell("Row", {1020, 300}), Cell("Picture", {340, 340}), Cell("Theme", {340, 700})}));
    // The content, viewport and pool entries are paths from the list's root to the nodes assembled
    // below; renaming a node means changing its path.
    Json view = {{"type", viewType},
                 {"content", "Viewport/Content"},
                 {"viewport", "Viewport"},
                 {"horizontal", false},
                 {"vertical", true},
                 {"space", {10, 10}},
                 {"templatePool", "Templates"},
                 {"itemPool", "Pool"}};
    return Node("List", stretch, Json::array({view}),
                Json::array({viewport, templates, Node("Pool", Json::object(), Json::array())}));
}

// A headless 1080 x 1920 run with a full-screen list of N entries: a plain vertical list of
// 1020 x 300 rows (spacing 10), or the masonry gallery of 340 x 340 pictures, three a row, with a
// 340 x 700 theme card after every 20 pictures. The viewport is 1080 x 1920.
class ListRun {
public:
    ListRun(int entries, bool gallery) {
        const char* type = gallery ? "GalleryScrollView" : "ScrollView";
        std::filesystem::create_directories(m_Folder.Path() / "Bench");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the template is loaded from it.
        std::ofstream(m_Folder.Path() / "Bench/List.template") << ListTemplate(type).dump();
        m_Runtime = BenchSupport::MakeHeadlessRun(m_Folder.Path());
        // With the temporary folder as root, the resource name Bench/List finds the template file
        // just written.
        m_Runtime->GetService<Engine::ResourceStore>().SetRoot(m_Folder.Path().string());
        Engine::Log::SetFilter(Engine::LogLevel::Warning);  // as the product runs
        Engine::UISystem::Get().SetScreenSize({1080, 1920});
        Engine::EventSystem::Get();
        Engine::SceneObject* canvas = Engine::SceneObject::CreateWith<Engine::RectTransform>("Canvas");
        canvas->SetLayer(Engine::UISystem::kUILayer);
        canvas->AddComponent<Engine::Canvas>();
        canvas->AddComponent<Engine::CanvasScaler>();
        Engine::UISystem::Get().Prepare();
        Engine::SceneObject* list =
            Engine::Instantiate(Engine::Resources::Load<Engine::Template>("Bench/List"), canvas);
        // Both view classes are driven through ScrollView, so the benchmarks need no separate path
        // for the gallery.
        m_View = list->GetComponent<ScrollView>();
        m_View->Init();
        Fill(entries, gallery);
        m_Runtime->StepFrames(1);
    }
    // The body runs before the members are destroyed, so the runtime is torn down with the filter
    // already at Info.
    ~ListRun() { Engine::Log::SetFilter(Engine::LogLevel::Info); }

    void Step() { m_Runtime->StepFrames(1); }
    ScrollView& View() { return *m_View; }
    // The distance the content can scroll: its height less the 1920 of the viewport. 100 rows of
    // 300 with 99 gaps of 10 are 30990 high, which leaves 29070.
    float Range() const { return m_View->GetContent()->GetRect().height - 1920.0f; }

    // A fast upward swipe of the finger (600 units in 3 frames), released.
    void Swipe() {
        Engine::InputSystem& input = Engine::Input::System();
        input.OnTouch(0, Engine::TouchEventKind::Down, {540, 700});
        Step();
        for (int i = 1; i <= 3; ++i) {
            // The finger passes 900, 1100 and 1300, one position per frame, and is lifted at 1300.
            // With the frames for touch and release that makes five steps, which BM_Fling2s counts
            // on.
            input.OnTouch(0, Engine::TouchEventKind::Move, {540, 700 + 200.0f * static_cast<float>(i)});
            Step();
        }
        input.OnTouch(0, Engine::TouchEventKind::Up, {540, 1300});
        Step();
    }

    // Entries shown now.
    int Shown() const {
        int shown = 0;
        for (ScrollViewItem* item = m_View->FirstItem(); item != nullptr; item = item->nextItem()) {
            ++shown;
        }
        return shown;
    }

private:
    void Fill(int entries, bool gallery) {
        for (int i = 0; i < entries; ++i) {
            // The gallery repeats in groups of 21: entries 0 to 19 are pictures, 20 is a theme
            // card, 21 to 40 are pictures, 41 is the next card. Cards count towards the entries,
            // so 100 entries are 96 pictures and 4 cards.
            if (!gallery) {
                m_View->AddData(std::make_shared<ScrollViewItemData>("Row", i));
            } else if (i % 21 == 20) {
                m_View->AddData(std::make_shared<GalleryScrollViewItemData>("Theme", i, Vector2{340, 700}));
            } else {
                m_View->AddData(
                    std::make_shared<GalleryScrollViewItemData>("Picture", i, Vector2{340, 340}, true));
            }
        }
        m_View->Refresh();
    }

    // Declared before the runtime, and so destroyed after it: the data folder still exists while
    // the runtime shuts down.
    TestSupport::TempFolder m_Folder;
    std::unique_ptr<Engine::Runtime> m_Runtime;
    ScrollView* m_View = nullptr;
};

void Report(benchmark::State& state, ListRun& run, int mostShown, std::int64_t frames, std::int64_t binds) {
    state.counters["items_alive"] = static_cast<double>(run.View().ItemCount());
    state.counters["binds_per_frame"] = static_cast<double>(binds) / static_cast<double>(frames);
    state.counters["most_shown"] = mostShown;
    // A rate divides the count by the elapsed time and the inversion turns that into seconds per
    // frame: 125 frames in 12.5 ms show as 0.1 ms. The frame count must not be zero, as the binds
    // are divided by it as well.
    state.counters["frame"] = benchmark::Counter(static_cast<double>(frames),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetLabel(std::to_string(run.View().DataCount()) + " entries");
}

// One frame of a list scrolling at 40 units a frame (a steady drag), back and forth over its
// middle third; not drawn.
void BM_ScrollFrame(benchmark::State& state) {
    RegisterModules();
    ListRun run(static_cast<int>(state.range(0)), state.range(1) != 0);
    Engine::RenderPipeline::Get().SetDrawEveryFrame(false);
    const float low = run.Range() / 3;
    // The band is at least 4000 units wide, 100 steps of 40, even where a third of the range is
    // less. With a range of 29070 it runs from 9690 to 19380.
    const float high = std::max(low + 4000.0f, 2 * run.Range() / 3);
    float y = low;
    float step = 40.0f;
    run.View().SetContentPosition({0, y}, false);
    run.Step();
    int mostShown = 0;
    // Read after the jump to the start position and its frame, so the binds of filling and placing
    // the list stay out of the figure.
    std::int64_t binds = BenchCell::Binds();
    for (auto _ : state) {
        // The direction turns before a step would leave the band, so y stays between low and high.
        if (y + step > high || y + step < low) {
            step = -step;
        }
        y += step;
        run.View().SetContentPosition({0, y}, false);
        run.Step();
        mostShown = std::max(mostShown, run.Shown());
    }
    Report(state, run, mostShown, state.iterations(), BenchCell::Binds() - binds);
}

// A swipe released into a fling, and the 2 s of coasting after it (5 + 120 frames through the
// engine's input and the scroll rect's inertia), from a third of the way down; not drawn.
void BM_Fling2s(benchmark::State& state) {
    RegisterModules();
    ListRun run(static_cast<int>(state.range(0)), state.range(1) != 0);
    Engine::RenderPipeline::Get().SetDrawEveryFrame(false);
    int mostShown = 0;
    std::int64_t binds = BenchCell::Binds();
    float travel = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Ends any coasting left from the previous iteration, which would otherwise shift the
        // start position and add to the travel.
        run.View().StopMovement();
        // Starts 4000 units above a third of the range, or at the top if that would be negative: a
        // range of 29070 gives 5690, a range of 9000 gives 0.
        run.View().SetContentPosition({0, run.Range() / 3 - 4000.0f > 0 ? run.Range() / 3 - 4000.0f : 0},
                                      false);
        run.Step();
        float start = run.View().GetContent()->GetAnchoredPosition().y;
        state.ResumeTiming();
        run.Swipe();
        for (int frame = 0; frame < 120; ++frame) {
            run.Step();
            mostShown = std::max(mostShown, run.Shown());
        }
        // Overwritten in each iteration, so the counter shows the distance of the last fling.
        travel = run.View().GetContent()->GetAnchoredPosition().y - start;
    }
    // Each iteration steps 5 frames in the swipe and 120 after it; changing either loop means
    // changing this 125.
    Report(state, run, mostShown, state.iterations() * 125, BenchCell::Binds() - binds);
    state.counters["travel"] = travel;
}

// Gives six combinations per benchmark. The order of the arguments matters: the benchmarks read
// entries from range(0) and the gallery flag from range(1).
void Sizes(benchmark::internal::Benchmark* bench) {
    for (int gallery : {0, 1}) {
        for (int entries : {100, 1000, 10000}) {
            bench->Args({entries, gallery});
        }
    }
    bench->ArgNames({"entries", "gallery"});
}

BENCHMARK(BM_ScrollFrame)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Fling2s)->Apply(Sizes)->Unit(benchmark::kMillisecond);

}  // namespace
