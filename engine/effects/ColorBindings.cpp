#include "engine/effects/ColorBindings.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"

namespace Engine {

std::vector<ColorBindings::Binding>& ColorBindings::Bindings() {
    // Scene renderers (sprites, meshes, particles, trails) come built in.
    static std::vector<Binding> bindings = {{
        [](SceneObject& object) -> std::optional<Color> {
            const Renderer* renderer = object.GetComponent<Renderer>();
            return renderer != nullptr ? std::optional<Color>(renderer->GetColor()) : std::nullopt;
        },
        [](SceneObject& object, Color color) {
            Renderer* renderer = object.GetComponent<Renderer>();
            if (renderer != nullptr) {
                renderer->SetColor(color);
            }
            return renderer != nullptr;
        },
    }};
    return bindings;
}

void ColorBindings::Register(Getter getter, Setter setter) {
    Bindings().push_back({std::move(getter), std::move(setter)});
}

std::optional<Color> ColorBindings::Get(SceneObject& object) {
    for (const Binding& binding : Bindings()) {
        if (binding.getter) {
            if (std::optional<Color> color = binding.getter(object)) {
                return color;
            }
        }
    }
    return std::nullopt;
}

bool ColorBindings::Set(SceneObject& object, Color color) {
    for (const Binding& binding : Bindings()) {
        if (binding.setter && binding.setter(object, color)) {
            return true;
        }
    }
    return false;
}

}  // namespace Engine
