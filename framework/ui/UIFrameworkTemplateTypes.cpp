/*
 * Tells the template registry how to fill and how to copy the framework's UI components. Each
 * registration pairs a type name with two functions: a loader that applies the JSON settings to a
 * new component and reports success, and a cloner that carries the same settings from one
 * component to another. A setting added to a loader therefore needs a matching line in its cloner,
 * or copies lose it.
 */
#include "framework/ui/UIFrameworkTemplateTypes.h"

#include <nlohmann/json.hpp>

#include "engine/assets/CloneContext.h"
#include "engine/assets/TemplateContext.h"
#include "engine/assets/TemplateFields.h"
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

using Engine::TemplateFields::Field;

// The loader accepts whatever settings it is given without reading them, and the cloner copies
// nothing, so a clone starts from the component's own defaults.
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
            // The callback receives the parsed value, so the setting goes through the setter
            // instead of into a field.
            return Field<bool>(settings, "usePostprocessRT", [&](bool v) { camera.SetUsePostprocessRT(v); });
        },
        [](const UICamera& source, UICamera& copy, Engine::CloneContext&) {
            copy.SetUsePostprocessRT(source.usePostprocessRT());
        });
    Engine::TemplateRegistry::RegisterComponent<GuideMask>(
        "GuideMask",
        [](GuideMask& mask, const nlohmann::json& settings, Engine::TemplateContext& context) {
            // The chain stops at the first reader that returns false, and that false becomes the
            // loader's result; settings read before it stay applied.
            return Engine::UITemplateTypes::LoadGraphicSettings(mask, settings, context) &&
                   Field<bool>(settings, "rayStop", [&](bool v) { mask.rayStop = v; }) &&
                   Field<bool>(settings, "sendClickMessage", [&](bool v) { mask.sendClickMessage = v; });
        },
        [](const GuideMask& source, GuideMask& copy, Engine::CloneContext&) {
            // The shared graphic settings are copied by the same helper class that loads them;
            // only the mask's own two flags are handled here.
            Engine::UITemplateTypes::CloneGraphicSettings(source, copy);
            copy.rayStop = source.rayStop;
            copy.sendClickMessage = source.sendClickMessage;
        });
    Engine::TemplateRegistry::RegisterComponent<CircleImage>(
        "CircleImage",
        [](CircleImage& circle, const nlohmann::json& settings, Engine::TemplateContext&) {
            // Set before reading, so that a template without the "inversion" key gives false
            // whatever the component starts with.
            circle.SetInversion(false);
            return Field<float>(settings, "radius", [&](float v) { circle.SetRadius(v); }) &&
                   Field<float>(settings, "smooth", [&](float v) { circle.SetSmooth(v); }) &&
                   Field<bool>(settings, "inversion", [&](bool v) { circle.SetInversion(v); });
        },
        [](const CircleImage& source, CircleImage& copy, Engine::CloneContext&) {
            copy.SetRadius(source.radius());
            copy.SetSmooth(source.smooth());
            copy.SetInversion(source.inversion());
        });
    // These types have nothing to load; they are registered so that templates can name them.
    RegisterPlain<UIAdaptor>("UIAdaptor");
    RegisterPlain<UICanvasRenderOrder>("UICanvasRenderOrder");
    RegisterPlain<UIEffectRenderOrder>("UIEffectRenderOrder");
    RegisterPlain<UIModelRenderOrder>("UIModelRenderOrder");
    RegisterPlain<UITrailRenderOrder>("UITrailRenderOrder");
}

}  // namespace KavoFramWork
