/*
 * Measures UI work on a headless engine: layout with drawing, layout alone, and scrolling of a
 * long list. Each benchmark builds its own UIRun, fills the list from MakeList with rows or cells,
 * and does the first layout before the timed loop. The drawing benchmark also installs a
 * RecordingBackend, captures one frame through it and gives the draws to BareQuadDraw, so that
 * both ways of drawing are timed side by side. That order is fixed: the backend goes in first,
 * then the content is built, then a frame is recorded, then the bare copy is made.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/engine/ui/BareQuadDraw.h"
#include "bench/engine/ui/RecordingBackend.h"
#include "bench/support/BesideBare.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Settings.h"
#include "engine/render/RenderPipeline.h"
#include "engine/sdl/GlRenderBackend.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using namespace Engine;

// A headless run with an overlay canvas of 1080 x 1920.
class UIRun {
public:
    // The runtime is created first, so the scene object and the UI system are used with an engine
    // already running. Prepare then handles the empty canvas once, before a benchmark adds
    // content.
    UIRun() {
        m_Runtime = std::make_unique<Runtime>(Settings{}, std::make_unique<VirtualClock>(),
                                              std::make_unique<HeadlessPlatform>());
        SceneObject* object = SceneObject::CreateWith<RectTransform>("Canvas");
        object->SetLayer(UISystem::kUILayer);
        object->AddComponent<Canvas>();
        object->AddComponent<CanvasScaler>();
        UISystem::Get().Prepare();
        m_Canvas = object;
    }

    // CreateWith gives the object a RectTransform as its transform, which is what makes the
    // static_cast valid. The size is a delta on the span between the anchors: with equal anchors
    // it is the whole size, while anchors {0, 0} and {1, 1} with a delta of {0, 0} fill the
    // parent.
    static RectTransform* Rect(const char* name, SceneObject* parent, Vector2 anchorMin, Vector2 anchorMax,
                               Vector2 pivot, Vector2 size) {
        SceneObject* object = SceneObject::CreateWith<RectTransform>(name, parent);
        object->SetLayer(UISystem::kUILayer);
        auto* rect = static_cast<RectTransform*>(object->GetTransform());
        rect->SetAnchors(anchorMin, anchorMax);
        rect->SetPivot(pivot);
        rect->SetSizeDelta(size);
        return rect;
    }

    // A vertical list under a masked, scrolling viewport that fills the canvas.
    RectTransform* MakeList(ScrollRect** scroll) {
        RectTransform* view = Rect("view", m_Canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
        view->GetSceneObject()->AddComponent<Image>()->SetColor(Color{0.9f, 0.9f, 0.9f, 1});
        view->GetSceneObject()->AddComponent<RectMask2D>();
        // Anchored along the top edge with its pivot at the top, the content is as wide as the
        // view and grows downwards when its height changes.
        RectTransform* content = Rect("content", view->GetSceneObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0});
        auto* column = content->GetSceneObject()->AddComponent<VerticalLayoutGroup>();
        column->SetSpacing(8);
        column->SetChildForceExpandHeight(false);
        // The content's height follows the column's preferred height, so changing one row's
        // preference also affects the content. For 100 rows of 120 with gaps of 8, the rows and
        // gaps add up to 12,000 + 792 = 12,792.
        content->GetSceneObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::PreferredSize);
        *scroll = view->GetSceneObject()->AddComponent<ScrollRect>();
        (*scroll)->SetContent(content);
        (*scroll)->SetHorizontal(false);
        (*scroll)->SetMovementType(MovementType::Unrestricted);
        return content;
    }

    Runtime& GetRuntime() { return *m_Runtime; }

    // Draws through a backend that can record a frame's draws; null when no backend can be made.
    RecordingBackend* Record() {
        std::unique_ptr<GlRenderBackend> real =
            GlRenderBackend::CreateOffscreen(m_Runtime->GetPlatform().GetScreenSize());
        if (!real) {
            return nullptr;
        }
        // The pipeline takes ownership of the recorder, so the plain pointer is fetched before the
        // move leaves the unique_ptr empty. It stays valid only while the pipeline keeps this
        // backend.
        auto recorder = std::make_unique<RecordingBackend>(std::move(real));
        RecordingBackend* held = recorder.get();
        RenderPipeline::Get().SetBackend(std::move(recorder));
        return held;
    }

private:
    std::unique_ptr<Runtime> m_Runtime;
    SceneObject* m_Canvas = nullptr;
};

// A screen of 300 elements: 100 rows, each a panel with a picture and a label; every iteration
// resizes one row (a full layout pass) and draws the frame, the GPU's work included. Beside it in
// each iteration, the reference: the triangles of one such frame drawn with bare GLES calls.
void BM_LayoutAndDraw300(benchmark::State& state) {
    UIRun run;
    RecordingBackend* recorder = run.Record();
    // Without a backend there is nothing to draw with, so the benchmark reports an error and
    // returns before its loop starts.
    if (recorder == nullptr) {
        state.SkipWithError("no GLES context");
        return;
    }
    ScrollRect* scroll = nullptr;
    RectTransform* content = run.MakeList(&scroll);
    std::vector<LayoutElement*> rows;
    for (int i = 0; i < 100; ++i) {
        RectTransform* row =
            UIRun::Rect("row", content->GetSceneObject(), {0, 1}, {0, 1}, {0.5f, 0.5f}, {10, 10});
        row->GetSceneObject()->AddComponent<Image>()->SetColor(Color::White());
        auto* layout = row->GetSceneObject()->AddComponent<HorizontalLayoutGroup>();
        layout->SetPadding({8, 8, 8, 8});
        layout->SetSpacing(8);
        rows.push_back(row->GetSceneObject()->AddComponent<LayoutElement>());
        rows.back()->SetPreferredHeight(120);
        RectTransform* picture =
            UIRun::Rect("picture", row->GetSceneObject(), {0, 1}, {0, 1}, {0.5f, 0.5f}, {10, 10});
        picture->GetSceneObject()->AddComponent<Image>()->SetColor(Color::Blue());
        picture->GetSceneObject()->AddComponent<LayoutElement>()->SetPreferredWidth(160);
        RectTransform* label =
            UIRun::Rect("label", row->GetSceneObject(), {0, 1}, {0, 1}, {0.5f, 0.5f}, {10, 10});
        auto* text = label->GetSceneObject()->AddComponent<Text>();
        text->SetText("Picture number " + std::to_string(i) + " of the list");
        text->SetFontSize(36);
        text->SetColor(Color::Black());
    }
    RenderPipeline& pipeline = RenderPipeline::Get();
    // The first frame is drawn unrecorded and the second one supplies the triangles. Recording
    // stops before the timed loop, so the loop's own draws are not copied.
    pipeline.RenderFrame();
    recorder->StartRecording();
    pipeline.RenderFrame();
    recorder->StopRecording();
    // Being declared after run, this object is destroyed before it, so its clean-up happens while
    // the runtime still exists.
    BareQuadDraw bare(recorder->GetDraws(), recorder->GetScreenSize());
    if (!bare.IsReady()) {
        state.SkipWithError("the bare program does not build");
        return;
    }
    // The backend's counter keeps running, so its value is noted here to leave the two frames
    // above out of the result.
    std::uint64_t draws = pipeline.GetBackend()->GetDrawCallCount();
    int n = 0;
    BenchSupport::RunBesideBare(
        state,
        [&] {
            ++n;
            rows[static_cast<std::size_t>(n % 100)]->SetPreferredHeight(static_cast<float>(110 + n % 20));
            UISystem::Get().Prepare();
            pipeline.RenderFrame();
            std::vector<Color32> pixel;  // waits until the GPU has drawn the frame
            pipeline.GetBackend()->ReadPixels(0, 0, 1, 1, pixel);
        },
        [&] { bare.DrawFrame(); });
    // 300 items per iteration: 100 rows, each with a panel, a picture and a label.
    state.SetItemsProcessed(state.iterations() * 300);
    // Average draw calls per iteration: if the counter went from 1,000 to 1,600 in 100 iterations,
    // this gives 6. It is read after the loop, when the iteration count is final.
    state.counters["draws"] = static_cast<double>(pipeline.GetBackend()->GetDrawCallCount() - draws) /
                              static_cast<double>(state.iterations());
    state.counters["bare_draws"] = static_cast<double>(bare.DrawCount());
}
// With manual time the library reports the durations handed to it for each iteration, not its own
// measurement of the loop, which here also holds the bare drawing.
BENCHMARK(BM_LayoutAndDraw300)->Unit(benchmark::kMillisecond)->UseManualTime();

// Layout alone for the same kind of screen.
void BM_Layout300(benchmark::State& state) {
    // Record is not called here and no frame is rendered; the timed work ends with Prepare.
    UIRun run;
    ScrollRect* scroll = nullptr;
    RectTransform* content = run.MakeList(&scroll);
    std::vector<LayoutElement*> rows;
    for (int i = 0; i < 100; ++i) {
        RectTransform* row =
            UIRun::Rect("row", content->GetSceneObject(), {0, 1}, {0, 1}, {0.5f, 0.5f}, {10, 10});
        row->GetSceneObject()->AddComponent<HorizontalLayoutGroup>();
        rows.push_back(row->GetSceneObject()->AddComponent<LayoutElement>());
        rows.back()->SetPreferredHeight(120);
        // Two plain cells stand where the drawn screen has a picture and a label. They have no
        // Image or Text, so no text has to be measured.
        for (int k = 0; k < 2; ++k) {
            RectTransform* cell =
                UIRun::Rect("cell", row->GetSceneObject(), {0, 1}, {0, 1}, {0.5f, 0.5f}, {10, 10});
            cell->GetSceneObject()->AddComponent<LayoutElement>()->SetPreferredWidth(100);
        }
    }
    // The first layout of the whole tree happens here, outside the timing.
    UISystem::Get().Prepare();
    int n = 0;
    for (auto _ : state) {
        ++n;
        rows[static_cast<std::size_t>(n % 100)]->SetPreferredHeight(static_cast<float>(110 + n % 20));
        UISystem::Get().Prepare();
    }
    // 100 rows and their 200 cells make 300 items.
    state.SetItemsProcessed(state.iterations() * 300);
}
BENCHMARK(BM_Layout300)->Unit(benchmark::kMicrosecond);

// One frame of a flung list of 1,000 children: inertia moves the content, its children follow.
void BM_ScrollStep1000(benchmark::State& state) {
    UIRun run;
    ScrollRect* scroll = nullptr;
    RectTransform* content = run.MakeList(&scroll);
    for (int i = 0; i < 1000; ++i) {
        RectTransform* cell =
            UIRun::Rect("cell", content->GetSceneObject(), {0, 1}, {0, 1}, {0.5f, 0.5f}, {10, 10});
        cell->GetSceneObject()->AddComponent<Image>()->SetColor(i % 2 == 0 ? Color::Red() : Color::Green());
        cell->GetSceneObject()->AddComponent<LayoutElement>()->SetPreferredHeight(100);
    }
    // Two frames are stepped first, so the work of setting up 1,000 new children is not timed.
    run.GetRuntime().StepFrames(2);
    // The argument picks the case: 0 only steps the engine, 1 also requests a rendered frame
    // before each step.
    bool draw = state.range(0) != 0;
    for (auto _ : state) {
        // The velocity is set again before every step, so inertia slowing the list down cannot
        // bring it to rest during a long run.
        scroll->SetVelocity({0, 3000});
        if (draw) {
            RenderPipeline::Get().RequestFrame();
        }
        run.GetRuntime().Step();
        // Movement is unrestricted, so nothing else brings the list back. 1,000 cells of 100 with
        // gaps of 8 come to 107,992, so going back to the top past 90,000 keeps cells in a view
        // 1,920 high. With frames of 1/60 s, for example, 3,000 units a second is 50 per step, or
        // about 1,800 steps between returns.
        if (content->GetAnchoredPosition().y > 90000) {
            content->SetAnchoredPosition({0, 0});
        }
    }
}
BENCHMARK(BM_ScrollStep1000)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
