#include "engine/effects/ColorBindings.h"

namespace Engine {

std::vector<ColorBindings::Binding>& ColorBindings::Bindings() {
    static std::vector<Binding> bindings;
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
