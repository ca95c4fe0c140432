#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Template.h"
#include "engine/assets/TemplateContext.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/assets/TemplateScope.h"

namespace Engine {

// Builds object trees from templates. The tree is built under an inactive root; references are
// resolved once it is complete; then the root takes its active state, which runs Awake and
// OnEnable. Any error destroys the partial tree: the result is then null and every error is
// logged with the template's path.
class TemplateBuilder {
public:
    explicit TemplateBuilder(const Template& top) : m_Top(top) {}

    // Builds the whole template under the parent; the root is named with "(Clone)".
    SceneObject* Build(SceneObject* parent);
    // Builds a copy of an object made from a template, from the node it was made from; the
    // copy's root takes the source's name (with "(Clone)" when `top`), active state and
    // transform. References to the instance outside the source keep pointing there.
    static SceneObject* Rebuild(const SceneObject& source, SceneObject* parent, bool top);

    // Used by TemplateContext: a reference to resolve once the tree is built, and failure.
    void Defer(const Template& document, std::shared_ptr<TemplateScope> scope, std::string path,
               TemplateContext::Resolver resolver);
    void Fail(const Template& document, const std::string& message);

private:
    struct Deferred {
        const Template* document;
        std::shared_ptr<TemplateScope> scope;
        std::string path;
        TemplateContext::Resolver resolver;
    };

    SceneObject* BuildNode(const Template& document, const nlohmann::json& node, SceneObject* parent,
                           const std::shared_ptr<TemplateScope>& scope, const std::string& path,
                           bool startsScope);
    SceneObject* CreateObject(const Template& document, const nlohmann::json& node, SceneObject* parent);
    void ApplyNode(const Template& document, const nlohmann::json& node, SceneObject& object);
    void AddComponents(const Template& document, const nlohmann::json& node, SceneObject& object,
                       const std::shared_ptr<TemplateScope>& scope);
    // The component type's settings loader; false (and a failure) also when it throws on a value
    // of the wrong type.
    static bool LoadSettings(const TemplateRegistry::ComponentType& type, Component& component,
                             const nlohmann::json& settings, TemplateContext& context);
    SceneObject* Lookup(const TemplateScope& scope, const std::string& path) const;
    SceneObject* Finish(SceneObject* root, bool active);

    const Template& m_Top;
    SceneObject* m_Root = nullptr;
    bool m_RootActive = true;
    const SceneObject* m_SourceRoot = nullptr;
    std::string m_SourcePath;
    SceneObject* m_CopyRoot = nullptr;
    std::vector<Deferred> m_Deferred;
    std::vector<std::string> m_Errors;
};

}  // namespace Engine
