#pragma once

#include <string>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/log/Log.h"

namespace AdsSdk {

// Makes a placeholder of the desktop stand-in from its template: the template's root with the
// component T added and bound to what it shows.
class PlaceholderTemplate {
public:
    // The bound component; null (logged, nothing left on screen) when the template does not load or
    // the component does not bind.
    template <class T, class What>
    static T* Open(const char* path, const What& what) {
        const auto* document = Engine::Resources::Load<Engine::Template>(path);
        Engine::SceneObject* root = document != nullptr ? document->Instantiate() : nullptr;
        if (root == nullptr) {
            Engine::Log::Error(std::string("PlaceholderTemplate: ") + path + " could not be made");
            return nullptr;
        }
        T* placeholder = root->AddComponent<T>();
        if (!placeholder->Bind(what)) {
            Engine::Object::Destroy(root);
            return nullptr;
        }
        return placeholder;
    }
};

}  // namespace AdsSdk
