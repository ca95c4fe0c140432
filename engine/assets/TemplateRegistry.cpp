/*
 * Keeps the tables that lead from names in a template to code, one for component classes and one
 * for transform classes, and supplies the built-in plain transform. The typed registration
 * templates wrap their callbacks and end in Add, which replaces a matching entry or appends a new
 * one. Lookups search by name or by C++ type and give null when nothing matches. Both tables are
 * function-local statics, built on first use, so registration may run during static
 * initialisation.
 */
#include "engine/assets/TemplateRegistry.h"

#include <algorithm>

#include "engine/assets/TemplateValues.h"

namespace Engine {

namespace {

// Applies the blocks in order and stops at the first bad one, so a failure can leave the transform
// partly changed: with a good position and a malformed scale, the position is already set. A
// missing key keeps the transform's present value.
bool LoadTransform(Transform& transform, const nlohmann::json& block, std::string& error) {
    if (!block.is_object()) {
        error = "a transform block must be an object";
        return false;
    }
    Vector3 value;
    if (block.contains("position")) {
        if (!TemplateValues::Read(block["position"], value)) {
            error = "transform position must be [x, y] or [x, y, z]";
            return false;
        }
        transform.SetLocalPosition(value);
    }
    if (block.contains("rotation")) {
        if (!TemplateValues::Read(block["rotation"], value)) {
            error = "transform rotation must be Euler degrees [x, y, z]";
            return false;
        }
        transform.SetLocalEulerAngles(value);
    }
    if (block.contains("scale")) {
        if (!TemplateValues::Read(block["scale"], value)) {
            error = "transform scale must be [x, y, z]";
            return false;
        }
        transform.SetLocalScale(value);
    }
    return true;
}

void CopyTransform(const Transform& source, Transform& target) {
    target.SetLocalPosition(source.GetLocalPosition());
    target.SetLocalRotation(source.GetLocalRotation());
    target.SetLocalScale(source.GetLocalScale());
}

}  // namespace

std::deque<TemplateRegistry::ComponentType>& TemplateRegistry::Components() {
    // A deque leaves its elements in place when push_back grows it, so pointers returned by
    // FindComponent stay valid after later registrations.
    static std::deque<ComponentType> components;
    return components;
}

std::deque<TemplateRegistry::TransformType>& TemplateRegistry::Transforms() {
    static std::deque<TransformType> transforms{TransformType{
        "transform", std::type_index(typeid(Transform)),
        [](std::string name, SceneObject* parent) { return SceneObject::Create(std::move(name), parent); },
        LoadTransform, CopyTransform}};
    return transforms;
}

void TemplateRegistry::Add(ComponentType type) {
    auto& components = Components();
    // Either the same name or the same class counts as a match, so registering a class again under
    // a new name drops the old name. The entry is overwritten in place, and pointers to it then
    // see the new contents.
    auto same = std::find_if(components.begin(), components.end(), [&](const ComponentType& held) {
        return held.name == type.name || held.type == type.type;
    });
    if (same != components.end()) {
        *same = std::move(type);
    } else {
        components.push_back(std::move(type));
    }
}

void TemplateRegistry::Add(TransformType type) {
    auto& transforms = Transforms();
    auto same = std::find_if(transforms.begin(), transforms.end(), [&](const TransformType& held) {
        return held.key == type.key || held.type == type.type;
    });
    if (same != transforms.end()) {
        *same = std::move(type);
    } else {
        transforms.push_back(std::move(type));
    }
}

const TemplateRegistry::ComponentType* TemplateRegistry::FindComponent(std::string_view name) {
    for (const ComponentType& type : Components()) {
        if (type.name == name) {
            return &type;
        }
    }
    return nullptr;
}

const TemplateRegistry::ComponentType* TemplateRegistry::FindComponent(std::type_index type) {
    for (const ComponentType& entry : Components()) {
        if (entry.type == type) {
            return &entry;
        }
    }
    return nullptr;
}

const TemplateRegistry::TransformType* TemplateRegistry::FindTransform(std::string_view key) {
    for (const TransformType& type : Transforms()) {
        if (type.key == key) {
            return &type;
        }
    }
    return nullptr;
}

const TemplateRegistry::TransformType* TemplateRegistry::FindTransform(std::type_index type) {
    for (const TransformType& entry : Transforms()) {
        if (entry.type == type) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace Engine
