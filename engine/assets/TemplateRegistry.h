#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Engine {

class CloneContext;
class TemplateContext;

// The process-wide table of what templates can hold: component classes by type name, with the
// loader of their settings and, optionally, a cloner that copies a live component; transform
// classes by the name of their block in a node ("transform" is built in; the UI adds its own).
class TemplateRegistry {
public:
    struct ComponentType {
        std::string name;
        std::type_index type;
        std::function<Component*(SceneObject&)> add;
        std::function<bool(Component&, const nlohmann::json&, TemplateContext&)> load;
        std::function<void(const Component&, Component&, CloneContext&)> clone;
    };
    struct TransformType {
        std::string key;
        std::type_index type;
        std::function<SceneObject*(std::string, SceneObject*)> create;
        std::function<bool(Transform&, const nlohmann::json&, std::string&)> load;
        std::function<void(const Transform&, Transform&)> copy;
    };

    // Registers (or replaces) the component class T under the type name templates use. The
    // loader gets the component's whole settings object; false marks the settings as bad.
    template <class T>
    static void RegisterComponent(std::string name,
                                  std::function<bool(T&, const nlohmann::json&, TemplateContext&)> load,
                                  std::function<void(const T&, T&, CloneContext&)> clone = {});
    // Registers (or replaces) a transform class read from the node block named `key`.
    template <class T>
    static void RegisterTransform(std::string key,
                                  std::function<bool(T&, const nlohmann::json&, std::string&)> load,
                                  std::function<void(const T&, T&)> copy);

    static const ComponentType* FindComponent(std::string_view name);
    static const ComponentType* FindComponent(std::type_index type);
    static const TransformType* FindTransform(std::string_view key);
    static const TransformType* FindTransform(std::type_index type);
    static const std::deque<TransformType>& GetTransformTypes() { return Transforms(); }

private:
    static void Add(ComponentType type);
    static void Add(TransformType type);
    static std::deque<ComponentType>& Components();
    static std::deque<TransformType>& Transforms();
};

template <class T>
void TemplateRegistry::RegisterComponent(
    std::string name, std::function<bool(T&, const nlohmann::json&, TemplateContext&)> load,
    std::function<void(const T&, T&, CloneContext&)> clone) {
    static_assert(std::is_base_of_v<Component, T>);
    ComponentType type{std::move(name), std::type_index(typeid(T)),
                       [](SceneObject& object) -> Component* { return object.AddComponent<T>(); }, nullptr,
                       nullptr};
    if (load) {
        type.load = [load = std::move(load)](Component& component, const nlohmann::json& settings,
                                             TemplateContext& context) {
            return load(static_cast<T&>(component), settings, context);
        };
    }
    if (clone) {
        type.clone = [clone = std::move(clone)](const Component& source, Component& copy,
                                                CloneContext& context) {
            clone(static_cast<const T&>(source), static_cast<T&>(copy), context);
        };
    }
    Add(std::move(type));
}

template <class T>
void TemplateRegistry::RegisterTransform(std::string key,
                                         std::function<bool(T&, const nlohmann::json&, std::string&)> load,
                                         std::function<void(const T&, T&)> copy) {
    static_assert(std::is_base_of_v<Transform, T>);
    Add(TransformType{
        std::move(key), std::type_index(typeid(T)),
        [](std::string name, SceneObject* parent) {
            return SceneObject::CreateWith<T>(std::move(name), parent);
        },
        [load = std::move(load)](Transform& transform, const nlohmann::json& block, std::string& error) {
            return load(static_cast<T&>(transform), block, error);
        },
        [copy = std::move(copy)](const Transform& source, Transform& target) {
            copy(static_cast<const T&>(source), static_cast<T&>(target));
        }});
}

}  // namespace Engine
