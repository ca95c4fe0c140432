#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/Template.h"
#include "engine/assets/TemplateScope.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {

// Marks an object built from a template: the document and node it came from, and where that
// document's node paths resolve. A copy of the object is built again from that node.
class TemplateNode final : public Component {
public:
    // Records the origin (the outermost node wins for an included template's root).
    void Set(const Template& document, const nlohmann::json& node, SceneObject* documentRoot,
             std::string path) {
        m_Document = &document;
        m_Node = &node;
        m_DocumentRoot = documentRoot;
        m_Path = std::move(path);
    }

    // Null once the template was freed.
    const Template* GetDocument() const { return m_Document.Get(); }
    const nlohmann::json& GetNode() const { return *m_Node; }
    // The instance's root of the document; null once destroyed.
    SceneObject* GetDocumentRoot() const { return m_DocumentRoot.Get(); }
    // The node's slash path below the document's root ("" for the root).
    const std::string& GetPath() const { return m_Path; }

private:
    Ref<const Template> m_Document;
    const nlohmann::json* m_Node = nullptr;
    Ref<SceneObject> m_DocumentRoot;
    std::string m_Path;
};

}  // namespace Engine
