#include "framework/objpools/PoolTemplate.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"

namespace KavoFramWork {

Engine::SceneObject* PoolTemplate::Instantiate(const Engine::Object* original, Engine::SceneObject* parent) {
    if (const auto* object = dynamic_cast<const Engine::SceneObject*>(original)) {
        return Engine::Instantiate(object, parent);
    }
    if (const auto* asset = dynamic_cast<const Engine::Template*>(original)) {
        return Engine::Instantiate(asset, parent);
    }
    return nullptr;
}

std::string PoolTemplate::NameOf(const Engine::Object& original) {
    if (const auto* asset = dynamic_cast<const Engine::Template*>(&original)) {
        const nlohmann::json& root = asset->GetRoot();
        if (root.contains("name") && root["name"].is_string()) {
            return root["name"].get<std::string>();
        }
    }
    return original.GetName();
}

}  // namespace KavoFramWork
