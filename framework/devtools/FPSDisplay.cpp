/*
 * Measures the frame rate and shows it in an overlay that it builds itself. Update adds one rate
 * per frame and places the overlay, while the FPS routine regularly turns the sum into a text and
 * a colour and starts a new sum. Dragging only changes startRect, which PlaceOverlay applies.
 * Writing rates to a file is separate and needs OpenFpsFile first.
 */
#include "framework/devtools/FPSDisplay.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "engine/routine/YieldInstruction.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "framework/ui/UIEventListener.h"

namespace KavoFramWork {

namespace {
constexpr int kOverlaySortingOrder = 32000;
constexpr float kPausedFrameRate = 30.0f;
}  // namespace

Engine::Color FPSDisplay::ColorFor(float fps) {
    // Both limits are strict: exactly 24 is yellow and exactly 15 is red.
    if (fps > 24.0f) {
        return {0, 1, 0, 0.6f};
    }
    if (fps > 15.0f) {
        return {1, 0.92156863f, 0.015686275f, 0.6f};
    }
    return {1, 0, 0, 0.6f};
}

std::string FPSDisplay::FpsFileName(const std::tm& local) {
    // tm_mon counts from 0, hence the + 1. The name stops at the minute, so a second file opened
    // within the same minute replaces the first.
    return fmt::format("FPS_{}_{}_{}_{}.txt", local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
}

std::string FPSDisplay::GenerateFpsFilePath() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return (std::filesystem::path(Engine::Application::GetPersistentDataPath()) / FpsFileName(local))
        .string();
}

void FPSDisplay::OpenFpsFile() {
    _fileWriter = std::ofstream(GenerateFpsFilePath(), std::ios::trunc);
}

void FPSDisplay::WriteToFile(float fps, int) {
    if (_fileWriter.is_open()) {
        _fileWriter << fmt::format("{:.1f}", fps) << "\n";
        // Flushed after each line, so the rates written so far survive if the app ends abruptly.
        _fileWriter.flush();
    }
}

void FPSDisplay::SaveToStringBuilder(float fps, int) {
    _sb << fmt::format("{:.1f}", fps) << "\n";
}

void FPSDisplay::Start() {
    // Replaces whatever rectangle was set before Start, including the default in the class.
    startRect = Engine::Rect{0, 0, 65, 30};
    s_Instance = this;
    BuildOverlay();
    StartRoutine(FPS());
}

void FPSDisplay::OnDestroy() {
    // Only the current instance clears the pointer, so destroying an older display leaves a newer
    // one registered.
    if (s_Instance.Get() == this) {
        s_Instance = nullptr;
    }
}

void FPSDisplay::Update() {
    float scale = Engine::Time::TimeScale();
    float step = Engine::Time::DeltaTime();
    // The delta is scaled game time, so dividing the scale by it gives the real rate: scale 2 and
    // delta 0.04 make 50. With time stopped the division would give 0 or fail, so a fixed rate is
    // counted.
    accum += (scale == 0.0f || step == 0.0f) ? kPausedFrameRate : scale / step;
    ++frames;
    PlaceOverlay();
}

Engine::Routine FPSDisplay::FPS() {
    while (true) {
        Measure();
        co_await Engine::WaitForSeconds{frequency};
    }
}

void FPSDisplay::Measure() {
    // This is the mean of the rates, not frames over time: frames at 60 and 30 read as 45. With no
    // frames counted yet the reading is 0.
    float fps = frames > 0 ? accum / static_cast<float>(frames) : 0.0f;
    // The precision is clamped because fmt rejects a negative one.
    sFPS = fmt::format("{:.{}f}", fps, std::clamp(nbDecimal, 0, 10));
    color = ColorFor(fps);
    accum = 0.0f;
    frames = 0;
}

void FPSDisplay::BuildOverlay() {
    Engine::SceneObject* root =
        Engine::SceneObject::CreateWith<Engine::RectTransform>("FPS Overlay", GetSceneObject());
    root->SetLayer(Engine::UISystem::kUILayer);
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(kOverlaySortingOrder);
    Engine::SceneObject* box = Engine::SceneObject::CreateWith<Engine::RectTransform>("Window", root);
    box->SetLayer(Engine::UISystem::kUILayer);
    box->AddComponent<Engine::Image>()->SetColor({0.1f, 0.1f, 0.1f, 0.6f});
    Engine::SceneObject* labelObject = Engine::SceneObject::CreateWith<Engine::RectTransform>("Label", box);
    labelObject->SetLayer(Engine::UISystem::kUILayer);
    auto* label = labelObject->AddComponent<Engine::Text>();
    label->SetAlignment(Engine::TextAnchor::MiddleCenter);
    label->SetFontSize(18);
    // The label covers the whole box, so it must not take pointer events, or drags would not be
    // aimed at the box that listens for them.
    label->SetRaycastTarget(false);
    auto& labelRect = label->GetRectTransform();
    labelRect.SetAnchors({0, 0}, {1, 1});
    labelRect.SetSizeDelta({0, 0});
    m_Label = label;
    Engine::Ref<FPSDisplay> self(this);
    UIEventListener::Get(box)->onDrag = [self](Engine::SceneObject*, Engine::PointerEventData& data) {
        if (self && self->allowDrag) {
            self->startRect.x += data.delta.x;
            // Pointer y grows upward while startRect.y counts down from the top, so dragging up by
            // 10 takes y from 30 to 20.
            self->startRect.y -= data.delta.y;
        }
    };
    PlaceOverlay();
}

void FPSDisplay::PlaceOverlay() {
    Engine::Text* label = m_Label.Get();
    if (label == nullptr) {
        return;
    }
    label->SetText(sFPS + " FPS");
    Engine::Color tint = updateColor ? color : Engine::Color::White();
    label->SetColor(tint);
    // Relies on the label being a direct child of the box, as BuildOverlay makes it.
    auto* box = dynamic_cast<Engine::RectTransform*>(label->GetSceneObject()->GetParent()->GetTransform());
    box->SetAnchors({0, 1}, {0, 1});
    box->SetPivot({0, 1});
    // With anchor and pivot at the top-left corner, moving down is negative, hence the minus.
    box->SetAnchoredPosition({startRect.x, -startRect.y});
    box->SetSizeDelta({startRect.width, startRect.height});
}

}  // namespace KavoFramWork
