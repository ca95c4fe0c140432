/*
 * Parses template text, checks the shape of the whole node tree and loads the templates it
 * includes before an asset is created. An include goes through Resources::Load, which can lead
 * back into FromJson, so loading nests along the chain of includes. Because the check comes first,
 * TemplateBuilder reads names, layers and component types without testing them again.
 */
#include "engine/assets/Template.h"

#include <set>

#include "engine/assets/AssetLoaders.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/log/Log.h"

namespace Engine {

namespace {

// Paths of the templates being loaded on this thread, to refuse an include cycle.
thread_local std::set<std::string> g_Loading;

// Walks depth first and stops at the first problem; every false return leaves a text in error,
// which is why FromJson can test error alone. Transform blocks and component settings are left to
// their own loaders.
bool CheckNode(const nlohmann::json& node, const std::string& where, std::set<std::string>& includes,
               std::string& error) {
    if (!node.is_object()) {
        error = where + " is not an object";
        return false;
    }
    // An absent key passes, as each field is optional; "layer": "3" is refused because it is not
    // an integer.
    auto wrong = [&](const char* key, bool ok, const char* shape) {
        if (node.contains(key) && !ok) {
            error = where + ": \"" + key + "\" must be " + shape;
            return true;
        }
        return false;
    };
    if (wrong("name", node.value("name", nlohmann::json("")).is_string(), "a text") ||
        wrong("active", node.value("active", nlohmann::json(true)).is_boolean(), "true or false") ||
        wrong("layer", node.value("layer", nlohmann::json(0)).is_number_integer(), "an integer") ||
        wrong("include", node.value("include", nlohmann::json("")).is_string(), "a resource path") ||
        wrong("components", node.value("components", nlohmann::json::array()).is_array(), "a list") ||
        wrong("children", node.value("children", nlohmann::json::array()).is_array(), "a list")) {
        return false;
    }
    if (node.contains("include")) {
        includes.insert(node["include"].get<std::string>());
    }
    for (const nlohmann::json& component : node.value("components", nlohmann::json::array())) {
        if (!component.is_object() || !component.contains("type") || !component["type"].is_string()) {
            error = where + ": every component needs a \"type\" name";
            return false;
        }
    }
    std::size_t index = 0;
    for (const nlohmann::json& child : node.value("children", nlohmann::json::array())) {
        // The child's own fields are checked below: its name names it only when it is a text.
        const bool named = child.is_object() && child.contains("name") && child["name"].is_string() &&
                           !child["name"].get_ref<const std::string&>().empty();
        // An unnamed second child of the root is reported as "the root/#1", since index counts
        // named siblings too.
        std::string childWhere =
            where + "/" + (named ? child["name"].get<std::string>() : "#" + std::to_string(index));
        if (!CheckNode(child, childWhere, includes, error)) {
            return false;
        }
        ++index;
    }
    return true;
}

}  // namespace

Template* Template::FromJson(const std::string& path, std::string_view text) {
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    std::set<std::string> includePaths;
    std::string error;
    if (root.is_discarded()) {
        error = "not valid JSON";
    } else {
        CheckNode(root, "the root", includePaths, error);
    }
    if (!error.empty()) {
        Log::Error("Template '" + path + "': " + error);
        return nullptr;
    }
    // A failed insert means an outer FromJson on this thread still holds the path, as when A
    // includes B and B includes A. The entry belongs to that outer call, so it stays in place
    // here.
    if (!g_Loading.insert(path).second) {
        Log::Error("Template '" + path + "': it includes itself");
        return nullptr;
    }
    // The Refs keep the included templates from being freed as unused while this one exists.
    std::map<std::string, Ref<Template>> includes;
    for (const std::string& include : includePaths) {
        Template* loaded = Resources::Load<Template>(include);
        if (loaded == nullptr) {
            error = "missing included template '" + include + "'";
            break;
        }
        includes.emplace(include, loaded);
    }
    // Done before the error test, so that a template that failed can be tried again later.
    g_Loading.erase(path);
    if (!error.empty()) {
        Log::Error("Template '" + path + "': " + error);
        return nullptr;
    }
    // "ui/Button" gives "Button"; with no slash, npos + 1 wraps to 0 and the whole path is the
    // name.
    std::string name = path.substr(path.rfind('/') + 1);
    return Asset::Create<Template>(name, path, std::move(root), std::move(includes));
}

void Template::RegisterLoader() {
    AssetLoaders::Register<Template>({"template"}, [](const AssetData& data) {
        return FromJson(data.path, {reinterpret_cast<const char*>(data.bytes.data()), data.bytes.size()});
    });
}

const Template* Template::FindInclude(const std::string& path) const {
    auto found = m_Includes.find(path);
    return found != m_Includes.end() ? found->second.Get() : nullptr;
}

// Each call gets a new builder, as a builder holds the state of one tree.
SceneObject* Template::Instantiate(SceneObject* parent) const {
    return TemplateBuilder(*this).Build(parent);
}

}  // namespace Engine
