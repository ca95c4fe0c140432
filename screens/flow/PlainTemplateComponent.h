#pragma once

#include "engine/assets/TemplateRegistry.h"

namespace PelkoParade::UI {

// Registers a screen component whose parts are found by path when it is first used: it has no
// template settings and nothing to copy.
template <class T>
void RegisterPlainTemplateComponent(const char* name) {
    Engine::TemplateRegistry::RegisterComponent<T>(
        name, [](T&, const nlohmann::json&, Engine::TemplateContext&) { return true; },
        [](const T&, T&, Engine::CloneContext&) {});
}

}  // namespace PelkoParade::UI
