#include "framework/ui/UIFrameworkTemplateTypes.h"

#include <nlohmann/json.hpp>

#include "engine/assets/CloneContext.h"
#include "engine/assets/TemplateContext.h"
#include "engine/assets/TemplateRegistry.h"
#include "framework/ui/UIAdaptor.h"
#include "framework/ui/UICamera.h"
#include "framework/ui/UICanvasRenderOrder.h"
#include "framework/ui/UIEffectRenderOrder.h"
#include "framework/ui/UIModelRenderOrder.h"
#include "framework/ui/UITrailRenderOrder.h"

namespace KavoFramWork {

template <class T>
void UIFrameworkTemplateTypes::RegisterPlain(const char* name) {
    Engine::TemplateRegistry::RegisterComponent<T>(
        name, [](T&, const nlohmann::json&, Engine::TemplateContext&) { return true; },
        [](const T&, T&, Engine::CloneContext&) {});
}

void UIFrameworkTemplateTypes::Register() {
    Engine::TemplateRegistry::RegisterComponent<UICamera>(
        "UICamera",
        [](UICamera& camera, const nlohmann::json& settings, Engine::TemplateContext&) {
            if (!settings.contains("usePostprocessRT")) {
                return true;
            }
            if (!settings["usePostprocessRT"].is_boolean()) {
                return false;
            }
            camera.SetUsePostprocessRT(settings["usePostprocessRT"].get<bool>());
            return true;
        },
        [](const UICamera& source, UICamera& copy, Engine::CloneContext&) {
            copy.SetUsePostprocessRT(source.usePostprocessRT());
        });
    RegisterPlain<UIAdaptor>("UIAdaptor");
    RegisterPlain<UICanvasRenderOrder>("UICanvasRenderOrder");
    RegisterPlain<UIEffectRenderOrder>("UIEffectRenderOrder");
    RegisterPlain<UIModelRenderOrder>("UIModelRenderOrder");
    RegisterPlain<UITrailRenderOrder>("UITrailRenderOrder");
}

}  // namespace KavoFramWork
