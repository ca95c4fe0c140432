#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace PelkoParade::UI {

// Finds the parts of a screen component below its own object by slash path, as its template
// lays them out. A missing part is logged as an error naming the owner and the path.
class UIChild {
public:
    // The node at the path below the owner's object (the object itself for ""); null when missing.
    static Engine::SceneObject* Object(const Engine::Component& owner, std::string_view path);
    // The node's component T; null when the node or the component is missing.
    template <class T>
    static T* Get(const Engine::Component& owner, std::string_view path) {
        Engine::SceneObject* node = Object(owner, path);
        T* component = node != nullptr ? node->GetComponent<T>() : nullptr;
        if (node != nullptr && component == nullptr) {
            ReportMissing(owner, path, "has no component of the asked class");
        }
        return component;
    }
    // The same without a log line, for parts a template may leave out.
    template <class T>
    static T* Optional(const Engine::Component& owner, std::string_view path) {
        Engine::SceneObject* node = owner.GetSceneObject()->FindChild(path);
        return node != nullptr ? node->GetComponent<T>() : nullptr;
    }
    static Engine::SceneObject* OptionalObject(const Engine::Component& owner, std::string_view path) {
        return path.empty() ? owner.GetSceneObject() : owner.GetSceneObject()->FindChild(path);
    }

    // The button's click calls the owner's method while the owner lives; nothing without a button.
    template <class T>
    static void OnClick(Engine::Button* button, T* owner, void (T::*method)()) {
        if (button == nullptr) {
            return;
        }
        Engine::Ref<T> self(owner);
        button->GetOnClick().AddListener([self, method] {
            if (self) {
                (self.Get()->*method)();
            }
        });
    }

private:
    static void ReportMissing(const Engine::Component& owner, std::string_view path, const char* what);
};

}  // namespace PelkoParade::UI
