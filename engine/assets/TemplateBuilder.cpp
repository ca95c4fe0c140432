/*
 * Builds an object tree from template nodes depth first, then resolves references and activates
 * the tree in Finish. For each node, BuildNode creates an object or builds the included template's
 * root, applies the node's fields, adds components and descends into the children. References
 * asked for by component loaders are queued by Defer until Finish looks them up. Fail collects
 * errors along the way, so one run can report several before the tree is dropped. A TemplateScope
 * ties paths to the root of the document they were written in.
 */
#include "engine/assets/TemplateBuilder.h"

#include <algorithm>

#include "engine/assets/TemplateFields.h"
#include "engine/assets/TemplateNode.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Behaviour.h"
#include "engine/log/Log.h"

namespace Engine {

namespace {

// The slash path from an ancestor down to the object.
std::string PathBelow(const SceneObject& ancestor, const SceneObject& object) {
    std::string path;
    // Names are put in front while climbing: for C in A/B/C, seen from A, "C" and then "B/C". The
    // object must lie below the ancestor, as the loop ends only on meeting it.
    for (const SceneObject* step = &object; step != &ancestor; step = step->GetParent()) {
        path = path.empty() ? step->GetName() : step->GetName() + "/" + path;
    }
    return path;
}

// The node's list under the key, read in place (nodes are kept by address), or an empty one.
const nlohmann::json& ListOf(const nlohmann::json& node, const char* key) {
    // Static because a reference to it is returned; node.value() would give a copy whose elements
    // have other addresses.
    static const nlohmann::json kEmpty = nlohmann::json::array();
    auto found = node.find(key);
    return found != node.end() ? *found : kEmpty;
}

// The name a node's object gets: its own, an included template's, or the default.
std::string NodeName(const Template& document, const nlohmann::json& node) {
    if (node.contains("name")) {
        return node["name"].get<std::string>();
    }
    // An included root may itself be an include, so the call follows the chain down to the root
    // that settles the name.
    if (node.contains("include")) {
        const Template* included = document.FindInclude(node["include"].get<std::string>());
        return included != nullptr ? NodeName(*included, included->GetRoot()) : std::string();
    }
    return &node == &document.GetRoot() ? document.GetName() : "New Object";
}

}  // namespace

SceneObject* TemplateBuilder::Build(SceneObject* parent) {
    SceneObject* root =
        BuildNode(m_Top, m_Top.GetRoot(), parent, std::make_shared<TemplateScope>(), "", true);
    if (root != nullptr) {
        root->SetName(root->GetName() + "(Clone)");
    }
    return Finish(root, m_RootActive);
}

// Replays the node recorded in the source's TemplateNode instead of copying live objects, so the
// components start again from the template's settings, not from their present values.
SceneObject* TemplateBuilder::Rebuild(const SceneObject& source, SceneObject* parent, bool top) {
    const TemplateNode* origin = source.GetComponent<TemplateNode>();
    const Template* document = origin != nullptr ? origin->GetDocument() : nullptr;
    if (document == nullptr) {
        Log::Error("Instantiate: the template of '" + source.GetName() + "' is gone");
        return nullptr;
    }
    TemplateBuilder builder(*document);
    builder.m_SourceRoot = &source;
    builder.m_SourcePath = origin->GetPath();
    auto scope = std::make_shared<TemplateScope>();
    // A source that is its document's root opens a full scope. A part of an instance keeps the old
    // instance's root in outside, so that its paths can still reach nodes that are not copied.
    bool startsScope = origin->GetDocumentRoot() == &source;
    if (!startsScope) {
        scope->outside = origin->GetDocumentRoot();
    }
    SceneObject* root = builder.BuildNode(*document, origin->GetNode(), parent, scope,
                                          startsScope ? std::string() : origin->GetPath(), startsScope);
    if (root != nullptr) {
        // Set before Finish, whose lookups need it to redirect references into the copy.
        builder.m_CopyRoot = root;
        root->SetName(source.GetName() + (top ? "(Clone)" : ""));
        const TemplateRegistry::TransformType* type =
            TemplateRegistry::FindTransform(std::type_index(typeid(*source.GetTransform())));
        if (type != nullptr && typeid(*root->GetTransform()) == typeid(*source.GetTransform())) {
            type->copy(*source.GetTransform(), *root->GetTransform());
        }
    }
    // The source's present state wins over the "active" value of its node.
    return builder.Finish(root, source.GetActiveSelf());
}

void TemplateBuilder::Defer(const Template& document, std::shared_ptr<TemplateScope> scope, std::string path,
                            TemplateContext::Resolver resolver) {
    m_Deferred.push_back(Deferred{&document, std::move(scope), std::move(path), std::move(resolver)});
}

// Only records the error: building goes on and Finish rejects the tree. An error inside an include
// names both templates, as in "Template 'ui/Menu' (in 'ui/Button')".
void TemplateBuilder::Fail(const Template& document, const std::string& message) {
    std::string where = "Template '" + m_Top.GetPath() + "'";
    if (&document != &m_Top) {
        where += " (in '" + document.GetPath() + "')";
    }
    m_Errors.push_back(where + ": " + message);
}

SceneObject* TemplateBuilder::BuildNode(const Template& document, const nlohmann::json& node,
                                        SceneObject* parent, const std::shared_ptr<TemplateScope>& scope,
                                        const std::string& path, bool startsScope) {
    SceneObject* object = nullptr;
    if (node.contains("include")) {
        const Template* included = document.FindInclude(node["include"].get<std::string>());
        if (included == nullptr) {
            Fail(document, "the included template '" + node["include"].get<std::string>() + "' is gone");
            return nullptr;
        }
        // The included template's paths start at its own root, hence the new scope and empty path.
        // This node's fields, components and children are then applied to the same object, after
        // the included ones, so they override or add.
        object =
            BuildNode(*included, included->GetRoot(), parent, std::make_shared<TemplateScope>(), "", true);
    } else {
        object = CreateObject(document, node, parent);
    }
    if (object == nullptr) {
        return nullptr;
    }
    // Must come before the children, as each of them records scope->root as its document root.
    if (startsScope) {
        scope->root = object;
    }
    ApplyNode(document, node, *object);
    AddComponents(document, node, *object, scope);
    for (const nlohmann::json& child : ListOf(node, "children")) {
        std::string name = NodeName(document, child);
        // The root adds nothing to paths: its child is "Arm", the next level "Arm/Hand". A null
        // result can be ignored because Fail has already recorded the cause.
        BuildNode(document, child, object, scope, path.empty() ? name : path + "/" + name, false);
    }
    SceneObject* documentRoot = scope->root != nullptr ? scope->root : scope->outside.Get();
    // For an include node this runs twice on one object. The outer call comes last and replaces
    // the record, so Rebuild replays the include together with its overrides.
    object->GetOrAddComponent<TemplateNode>()->Set(document, node, documentRoot, path);
    return object;
}

SceneObject* TemplateBuilder::CreateObject(const Template& document, const nlohmann::json& node,
                                           SceneObject* parent) {
    const TemplateRegistry::TransformType* type = TemplateRegistry::FindTransform("transform");
    int blocks = 0;
    for (const TemplateRegistry::TransformType& candidate : TemplateRegistry::GetTransformTypes()) {
        if (node.contains(candidate.key)) {
            type = &candidate;
            ++blocks;
        }
    }
    std::string name = NodeName(document, node);
    if (blocks > 1) {
        Fail(document, "node '" + name + "' has more than one transform block");
        return nullptr;
    }
    SceneObject* object = type->create(name, parent);
    // Parents are made before children, so the first object is the tree's root, even when the top
    // node is an include.
    if (m_Root == nullptr) {
        m_Root = object;
        object->SetActive(false);  // no hook runs before the whole tree exists
    }
    return object;
}

void TemplateBuilder::ApplyNode(const Template& document, const nlohmann::json& node, SceneObject& object) {
    if (node.contains("name")) {
        object.SetName(node["name"].get<std::string>());
    }
    if (node.contains("layer")) {
        object.SetLayer(node["layer"].get<int>());
    }
    for (const TemplateRegistry::TransformType& type : TemplateRegistry::GetTransformTypes()) {
        if (!node.contains(type.key)) {
            continue;
        }
        std::string error;
        // Arises when an include node has a block of another kind than the included root, whose
        // transform already exists.
        if (type.type != std::type_index(typeid(*object.GetTransform()))) {
            Fail(document,
                 "node '" + object.GetName() + "' has a \"" + type.key + "\" block for another transform");
        } else if (!type.load(*object.GetTransform(), node[type.key], error)) {
            Fail(document, "node '" + object.GetName() + "': " + error);
        }
    }
    // A plain node defaults to active, while an include node that says nothing keeps the included
    // root's state. The tree's root only notes its state in m_RootActive, since activating it now
    // would run hooks on a half-built tree.
    if (node.contains("active") || !node.contains("include")) {
        bool active = node.value("active", true);
        if (&object == m_Root) {
            m_RootActive = active;
        } else {
            object.SetActive(active);
        }
    }
}

void TemplateBuilder::AddComponents(const Template& document, const nlohmann::json& node, SceneObject& object,
                                    const std::shared_ptr<TemplateScope>& scope) {
    for (const nlohmann::json& settings : ListOf(node, "components")) {
        std::string typeName = settings["type"].get<std::string>();
        const TemplateRegistry::ComponentType* type = TemplateRegistry::FindComponent(typeName);
        if (type == nullptr) {
            Fail(document, "unknown component type '" + typeName + "' on node '" + object.GetName() + "'");
            continue;
        }
        Component* component = type->add(object);
        if (settings.contains("enabled")) {
            auto* behaviour = dynamic_cast<Behaviour*>(component);
            if (!settings["enabled"].is_boolean() || behaviour == nullptr) {
                Fail(document, "\"enabled\" of '" + typeName + "' must be true or false on a behaviour");
            } else {
                behaviour->SetEnabled(settings["enabled"].get<bool>());
            }
        }
        TemplateContext context(*this, document, scope, object);
        if (type->load && !LoadSettings(*type, *component, settings, context)) {
            std::string key = std::move(TemplateFields::RefusedKey());
            Fail(document, "bad settings of component '" + typeName + "' on node '" + object.GetName() + "'" +
                               (key.empty() ? std::string() : ": \"" + key + "\" has the wrong type"));
        }
    }
}

bool TemplateBuilder::LoadSettings(const TemplateRegistry::ComponentType& type, Component& component,
                                   const nlohmann::json& settings, TemplateContext& context) {
    // A key left over from an earlier component would otherwise be named in this one's error.
    TemplateFields::RefusedKey().clear();
    try {
        return type.load(component, settings, context);
    } catch (const nlohmann::json::exception& error) {
        // A reader that took a value of another type unchecked: refused like any wrong setting.
        context.Fail(std::string("a setting has the wrong type (") + error.what() + ")");
        return false;
    }
}

SceneObject* TemplateBuilder::Lookup(const TemplateScope& scope, const std::string& path) const {
    std::string relative = path == "." ? std::string() : path;
    // The document's root was built in this run, so paths start there; "." or an empty path means
    // the root itself.
    if (scope.root != nullptr) {
        return relative.empty() ? scope.root : scope.root->FindChild(relative);
    }
    // With m_SourcePath "Body/Arm", the path "Body/Arm/Hand" becomes "Hand" and "Body/Arm" means
    // the copy's root; the added slash keeps "Body/Armor" out. The min keeps substr from starting
    // past the end, which would throw.
    if (m_CopyRoot != nullptr && (relative == m_SourcePath || relative.starts_with(m_SourcePath + "/"))) {
        // Below the node the copy was built from: the same place in the copy.
        std::string below = relative.substr(std::min(relative.size(), m_SourcePath.size() + 1));
        return below.empty() ? m_CopyRoot : m_CopyRoot->FindChild(below);
    }
    SceneObject* base = scope.outside.Get();
    if (base == nullptr) {
        return nullptr;
    }
    SceneObject* target = relative.empty() ? base : base->FindChild(relative);
    if (target == nullptr || m_SourceRoot == nullptr || m_CopyRoot == nullptr) {
        return target;
    }
    // A path can lead into the source without starting with m_SourcePath, for instance after
    // objects were moved. Such a target is exchanged for the object at the same place in the copy;
    // others stay in the old instance.
    if (target == m_SourceRoot) {
        return m_CopyRoot;
    }
    return target->IsChildOf(m_SourceRoot) ? m_CopyRoot->FindChild(PathBelow(*m_SourceRoot, *target))
                                           : target;
}

SceneObject* TemplateBuilder::Finish(SceneObject* root, bool active) {
    // References wait until now because they may name nodes built after the component that asked.
    // A resolver reports success with an empty text.
    for (Deferred& deferred : m_Deferred) {
        SceneObject* target = root != nullptr ? Lookup(*deferred.scope, deferred.path) : nullptr;
        if (root == nullptr) {
            continue;
        }
        if (target == nullptr) {
            Fail(*deferred.document, "missing node '" + deferred.path + "'");
        } else if (std::string error = deferred.resolver(target); !error.empty()) {
            Fail(*deferred.document, error);
        }
    }
    if (root == nullptr || !m_Errors.empty()) {
        for (const std::string& error : m_Errors) {
            Log::Error(error);
        }
        Object::DestroyImmediate(m_Root);
        return nullptr;
    }
    // Comes last, so that the hooks it starts find the tree complete and its references resolved.
    root->SetActive(active);
    return root;
}

}  // namespace Engine
