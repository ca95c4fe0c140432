#include "framework/ui/UIFrameworkTemplateTypes.h"

#include <nlohmann/json.hpp>

#include "engine/assets/CloneContext.h"
#include "engine/assets/TemplateContext.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/ui/UITemplateTypes.h"
#include "framework/ui/CircleImage.h"
#include "framework/ui/GuideMask.h"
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
    Engine::TemplateRegistry::RegisterComponent<GuideMask>(
        "GuideMask",
        [](GuideMask& mask, const nlohmann::json& settings, Engine::TemplateContext& context) {
            if (!Engine::UITemplateTypes::LoadGraphicSettings(mask, settings, context)) {
                return false;
            }
            mask.rayStop = settings.value("rayStop", true);
            mask.sendClickMessage = settings.value("sendClickMessage", true);
            return true;
        },
        [](const GuideMask& source, GuideMask& copy, Engine::CloneContext&) {
            Engine::UITemplateTypes::CloneGraphicSettings(source, copy);
            copy.rayStop = source.rayStop;
            copy.sendClickMessage = source.sendClickMessage;
        });
    Engine::TemplateRegistry::RegisterComponent<CircleImage>(
        "CircleImage",
        [](CircleImage& circle, const nlohmann::json& settings, Engine::TemplateContext&) {
            circle.SetRadius(settings.value("radius", circle.radius()));
            circle.SetSmooth(settings.value("smooth", circle.smooth()));
            circle.SetInversion(settings.value("inversion", false));
            return true;
        },
        [](const CircleImage& source, CircleImage& copy, Engine::CloneContext&) {
            copy.SetRadius(source.radius());
            copy.SetSmooth(source.smooth());
            copy.SetInversion(source.inversion());
        });
    RegisterPlain<UIAdaptor>("UIAdaptor");
    RegisterPlain<UICanvasRenderOrder>("UICanvasRenderOrder");
    RegisterPlain<UIEffectRenderOrder>("UIEffectRenderOrder");
    RegisterPlain<UIModelRenderOrder>("UIModelRenderOrder");
    RegisterPlain<UITrailRenderOrder>("UITrailRenderOrder");
}

}  // namespace KavoFramWork
