#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"

namespace Engine {

class Template;
class TemplateBuilder;
struct TemplateScope;

// What a component's settings loader may ask while a template is built: references to other
// nodes of the same template (by slash path from its root; "" or "." is the root itself),
// resolved once the whole tree exists, assets by resource path, and failure.
class TemplateContext {
public:
    using Resolver = std::function<std::string(SceneObject*)>;

    // Calls assign with the node at the path after the tree is built; a null path does nothing.
    void ResolveObject(const nlohmann::json& path, std::function<void(SceneObject*)> assign);
    // The same with the node's component of class T; a node without one is an error.
    template <class T>
    void ResolveComponent(const nlohmann::json& path, std::function<void(T*)> assign);
    // The resource of class T at the path; a missing one is an error (the result is then null).
    template <class T>
    T* LoadAsset(const nlohmann::json& path);
    // Marks the build as failed; the message is logged with the template's path.
    void Fail(const std::string& message);

    // The object whose component is being loaded.
    SceneObject& GetObject() const { return m_Object; }

private:
    friend class TemplateBuilder;
    TemplateContext(TemplateBuilder& builder, const Template& document, std::shared_ptr<TemplateScope> scope,
                    SceneObject& object)
        : m_Builder(builder), m_Document(document), m_Scope(std::move(scope)), m_Object(object) {}
    void Defer(const nlohmann::json& path, Resolver resolver);
    bool IsAssetPath(const nlohmann::json& path);

    TemplateBuilder& m_Builder;
    const Template& m_Document;
    std::shared_ptr<TemplateScope> m_Scope;
    SceneObject& m_Object;
};

template <class T>
void TemplateContext::ResolveComponent(const nlohmann::json& path, std::function<void(T*)> assign) {
    Defer(path, [assign = std::move(assign)](SceneObject* object) -> std::string {
        T* component = object->GetComponent<T>();
        if (component == nullptr) {
            return "node '" + object->GetName() + "' has no component of the referenced class";
        }
        assign(component);
        return {};
    });
}

template <class T>
T* TemplateContext::LoadAsset(const nlohmann::json& path) {
    if (!IsAssetPath(path)) {
        return nullptr;
    }
    T* asset = Resources::Load<T>(path.get<std::string>());
    if (asset == nullptr) {
        Fail("missing asset '" + path.get<std::string>() + "'");
    }
    return asset;
}

}  // namespace Engine
