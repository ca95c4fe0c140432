#pragma once

#include <cmath>
#include <string>

#include "engine/assets/ResourceStore.h"
#include "engine/audio/AudioModule.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/KeyCode.h"
#include "engine/render/RenderModule.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIModule.h"
#include "engine/ui/UISystem.h"
#include "framework/core/startup/Splash.h"
#include "framework/ui/LocalizationAgent.h"
#include "framework/ui/UIFrameworkModule.h"
#include "framework/ui/UIManager.h"
#include "screens/flow/FlowModule.h"
#include "screens/gallery/GalleryModule.h"
#include "tests/support/ScreenShot.h"

namespace ScreenTests {

// The screens on the built resources (templates, atlases, sounds) on a phone screen, with every
// screen module's template components, labels that show their keys, and helpers that tap, press
// the back key, step game time and take screenshots. Every test ends with the layout check over
// what is then on screen. Base is an engine fixture.
template <class Base>
class ScreenFixture : public Base {
protected:
    static void SetUpTestSuite() {
        Engine::RegisterRenderModule();
        Engine::RegisterUIModule();
        Engine::RegisterAudioModule();
        KavoFramWork::RegisterUIFrameworkModule();
        KavoFramWork::RegisterStartupModule();
        PelkoParade::UI::RegisterFlowModule();
        PelkoParade::UI::RegisterGalleryModule();
    }
    // Without the event system the game makes its own (see the boot tests).
    explicit ScreenFixture(bool makeEventSystem = true) {
        this->GetRuntime().template GetService<Engine::ResourceStore>().SetRoot(PELKO_RESOURCES_DIR);
        SetScreen(1080, 1920);
        if (makeEventSystem) {
            Engine::EventSystem::Get();
        }
        KavoFramWork::LocalizationAgent::SetTextSource([](const std::string& key) { return key; });
    }
    ~ScreenFixture() override { KavoFramWork::LocalizationAgent::SetTextSource(nullptr); }
    void TearDown() override {
        Settle();
        TestSupport::ScreenShot::ExpectLayoutFits("at the end");
        Base::TearDown();
    }

    // Steps until no tween runs (at most three seconds of game time): slides and fades are over.
    void Settle() {
        for (int frame = 0; frame < 180 && Engine::TweenManager::Current().GetActiveCount() > 0; ++frame) {
            this->Step();
        }
    }

    static void SetScreen(int width, int height) { Engine::UISystem::Get().SetScreenSize({width, height}); }
    static KavoFramWork::UIManager& Manager() { return *KavoFramWork::UIManager::Instance(); }

    // The centre of a UI object on screen, in pixels.
    static Engine::Vector2 ScreenPointOf(const Engine::SceneObject& object) {
        const auto& rect = static_cast<const Engine::RectTransform&>(*object.GetTransform());
        const auto corners = rect.GetWorldCorners();
        const Engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        const Engine::Camera* camera = Manager().uiCamera()->currentCamera();
        return camera->WorldToScreenPoint(centre).XY();
    }
    // Steps whole frames for the seconds of game time.
    void StepSeconds(float seconds) { this->Step(static_cast<int>(std::lround(seconds * 60.0f))); }
    // A one-finger tap at a screen point (pixels, origin bottom-left).
    void Tap(Engine::Vector2 at) {
        Engine::Input::System().OnTouch(0, Engine::TouchEventKind::Down, at);
        this->Step();
        Engine::Input::System().OnTouch(0, Engine::TouchEventKind::Up, at);
        this->Step();
    }
    // A one-finger drag over the frames, one move a frame.
    void Drag(Engine::Vector2 from, Engine::Vector2 to, int frames) {
        Engine::Input::System().OnTouch(0, Engine::TouchEventKind::Down, from);
        this->Step();
        for (int i = 1; i <= frames; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(frames);
            Engine::Input::System().OnTouch(0, Engine::TouchEventKind::Move, from + (to - from) * t);
            this->Step();
        }
        Engine::Input::System().OnTouch(0, Engine::TouchEventKind::Up, to);
        this->Step();
    }
    // A second finger held down, or lifted.
    void SecondFinger(bool down, Engine::Vector2 at) {
        Engine::Input::System().OnTouch(1, down ? Engine::TouchEventKind::Down : Engine::TouchEventKind::Up,
                                        at);
    }
    void PressBack() {
        Engine::Input::System().OnKey(Engine::KeyCode::Escape, true);
        this->Step();
        Engine::Input::System().OnKey(Engine::KeyCode::Escape, false);
        this->Step();
    }
};

}  // namespace ScreenTests
