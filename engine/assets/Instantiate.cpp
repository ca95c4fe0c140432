#include "engine/assets/Instantiate.h"

#include "engine/assets/ObjectCloner.h"
#include "engine/log/Log.h"

namespace Engine {

SceneObject* Instantiate(const Template* original, SceneObject* parent) {
    if (original == nullptr) {
        Log::Error("Instantiate: no template");
        return nullptr;
    }
    return original->Instantiate(parent);
}

SceneObject* Instantiate(const SceneObject* original, SceneObject* parent) {
    if (original == nullptr || original->IsDestroying()) {
        Log::Error("Instantiate: no object to copy");
        return nullptr;
    }
    return ObjectCloner::Clone(*original, parent);
}

}  // namespace Engine
