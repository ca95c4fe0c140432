#include "engine/scene/Scene.h"

#include "engine/core/SceneObject.h"

namespace Engine {

Scene::Scene(std::string name) : m_Name(std::move(name)) {}

Scene::~Scene() {
    DestroyAll();
}

void Scene::DestroyAll() {
    // Hooks may add roots while others are destroyed; go until none is left.
    while (!m_Roots.empty()) {
        Object::DestroyImmediate(m_Roots.back().get());
    }
}

}  // namespace Engine
