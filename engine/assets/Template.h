#pragma once

#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetData.h"
#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Engine {

// A template: a JSON document (file extension ".template") of an object tree. Each node is an
// object with, all optional: "name", "active" (true), "layer" (0), one transform block
// ("transform": {"position", "rotation" (Euler degrees), "scale"}, or a block registered by a
// module such as the UI's), "components" (a list of {"type": name, "enabled": bool, ...settings}),
// "children" (a list of nodes) and "include" (the resource path of another template, whose root
// this node becomes; the node's own fields then override it and add to it).
class Template : public Asset {
public:
    Template(std::string name, std::string path, nlohmann::json root,
             std::map<std::string, Ref<Template>> includes)
        : Asset(std::move(name)),
          m_Path(std::move(path)),
          m_Root(std::move(root)),
          m_Includes(std::move(includes)) {}

    // Parses and checks a template and loads what it includes; null (logged) when it is broken.
    static Template* FromJson(const std::string& path, std::string_view text);
    // Registers the template loader for the ".template" extension.
    static void RegisterLoader();

    // Builds a new object tree under the parent (a root of the active scene when null), named
    // after the root with "(Clone)"; its Awake and OnEnable run once the whole tree exists.
    // Null (logged with the template's path) when a node, component type or asset is missing.
    SceneObject* Instantiate(SceneObject* parent = nullptr) const;

    const std::string& GetPath() const { return m_Path; }
    const nlohmann::json& GetRoot() const { return m_Root; }
    // A template this one includes, by its resource path; null when it does not.
    const Template* FindInclude(const std::string& path) const;

private:
    std::string m_Path;
    nlohmann::json m_Root;
    std::map<std::string, Ref<Template>> m_Includes;
};

}  // namespace Engine
