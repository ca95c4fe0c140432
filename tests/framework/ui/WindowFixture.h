#pragma once

#include <string>
#include <vector>

#include "engine/assets/ResourceStore.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/KeyCode.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIModule.h"
#include "framework/ui/UIFrameworkModule.h"
#include "framework/ui/UIManager.h"
#include "tests/engine/ui/UIFixture.h"
#include "tests/framework/ui/TestWindows.h"

namespace WindowTestSupport {

// A headless run whose built-in resources hold the UI root, the built atlases and the test
// window templates, on a 1080 x 1920 screen. The window manager is made on first use.
class WindowFixture : public UITestSupport::UIFixture {
protected:
    static void SetUpTestSuite() {
        Engine::RegisterRenderModule();
        Engine::RegisterUIModule();
        KavoFramWork::RegisterUIFrameworkModule();
        RegisterTestTypes();
    }
    WindowFixture() {
        GetRuntime().GetService<Engine::ResourceStore>().SetRoot(PELKO_UI_TEST_RESOURCES_DIR);
        SetScreen(1080, 1920);
        // The event system is a service made on first use; windows take taps from the start.
        Engine::EventSystem::Get();
        Journal::Clear();
    }

    static KavoFramWork::UIManager& Manager() { return *KavoFramWork::UIManager::Instance(); }

    // Presses and releases Escape, one frame each.
    void PressBack() {
        Engine::Input::System().OnKey(Engine::KeyCode::Escape, true);
        Step();
        Engine::Input::System().OnKey(Engine::KeyCode::Escape, false);
        Step();
    }
};

}  // namespace WindowTestSupport
