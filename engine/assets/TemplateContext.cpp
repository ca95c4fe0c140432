/*
 * Turns the references in a component's settings into deferred work or errors: a node path goes to
 * the builder with its document and scope, and a failure is reported with the loading object's
 * name in front.
 */
#include "engine/assets/TemplateContext.h"

#include "engine/assets/TemplateBuilder.h"

namespace Engine {

void TemplateContext::ResolveObject(const nlohmann::json& path, std::function<void(SceneObject*)> assign) {
    Defer(path, [assign = std::move(assign)](SceneObject* object) -> std::string {
        assign(object);
        return {};
    });
}

void TemplateContext::Defer(const nlohmann::json& path, Resolver resolver) {
    if (path.is_null()) {
        return;
    }
    if (!path.is_string()) {
        Fail("a node reference must be a slash path");
        return;
    }
    m_Builder.Defer(m_Document, m_Scope, path.get<std::string>(), std::move(resolver));
}

// Null means no reference and is refused silently, so LoadAsset then returns null without failing
// the build.
bool TemplateContext::IsAssetPath(const nlohmann::json& path) {
    if (path.is_string()) {
        return true;
    }
    if (!path.is_null()) {
        Fail("an asset reference must be a resource path");
    }
    return false;
}

void TemplateContext::Fail(const std::string& message) {
    m_Builder.Fail(m_Document, "node '" + m_Object.GetName() + "': " + message);
}

}  // namespace Engine
