/*
 * Declares the template paths of the test windows, so the UI manager can find a template by window
 * class, and registers the listener component that those templates name. Many classes share the
 * plain template, since they differ in settings and not in layout.
 */
#include "tests/framework/ui/TestWindows.h"

#include <nlohmann/json.hpp>

#include "engine/assets/CloneContext.h"
#include "engine/assets/TemplateContext.h"
#include "engine/assets/TemplateRegistry.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIResPathAttribute.h"

namespace WindowTestSupport {

using KavoFramWork::UIResPath;

namespace {
constexpr const char* kPlain = "UI/Prefabs/Test/Plain";
// Initialising this constant is what makes the declarations. The && chain stops at the first
// false, so each one has to return true for the next to run.
[[maybe_unused]] const bool kDeclared =
    UIResPath<LifecycleWindow>("UI/Prefabs/Test/Listening") && UIResPath<BoundWindow>(kPlain) &&
    UIResPath<MissingFieldWindow>(kPlain) && UIResPath<NormalA>(kPlain) && UIResPath<NormalB>(kPlain) &&
    UIResPath<PlainPopup>(kPlain) && UIResPath<OrderedPopup>("UI/Prefabs/Test/Ordered") &&
    UIResPath<FixedWindow>(kPlain) && UIResPath<NotTopWindow>(kPlain) && UIResPath<BlackMaskWindow>(kPlain) &&
    UIResPath<ClearMaskWindow>(kPlain) && UIResPath<PresetBgWindow>("UI/Prefabs/Test/PresetBg") &&
    UIResPath<NoCanvasWindow>("UI/Prefabs/Test/NoCanvas") && UIResPath<AnimatedWindow>(kPlain) &&
    UIResPath<AnimatedPopup>(kPlain) && UIResPath<KeptWindow>(kPlain) && UIResPath<HidingWindow>(kPlain) &&
    UIResPath<TutorialPanel>("UI/Prefabs/Test/Guide") && UIResPath<HookedPlainWindow>(kPlain) &&
    UIResPath<HookedAnimatedWindow>(kPlain);
}  // namespace

void HidingWindow::OnBeforeShow(const UIWindowContextPtr& showData) {
    // The base writes its "show" line first, so the journal has it before anything the hide below
    // causes.
    SimpleWindow::OnBeforeShow(showData);
    KavoFramWork::UIManager::Instance()->HideWindow<NormalB>(false);
}

void RegisterTestTypes() {
    Engine::TemplateRegistry::RegisterComponent<TestListener>(
        "TestListener",
        [](TestListener& listener, const nlohmann::json& settings, Engine::TemplateContext&) {
            // A template without a tag gives an empty string, and the listener's lines then start
            // with the colon.
            listener.tag = settings.value("tag", std::string());
            return true;
        },
        [](const TestListener& source, TestListener& copy, Engine::CloneContext&) { copy.tag = source.tag; });
}

}  // namespace WindowTestSupport
