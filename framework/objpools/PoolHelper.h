#pragma once

#include <string>

#include "engine/core/SceneObject.h"

namespace Game::ObjPool {

// Static shortcuts to ObjPoolManager.
class PoolHelper {
public:
    // Pre-fills the template's pool (the manager is made when needed).
    static void PreLoad(const Engine::Object* templateObject, int count);
    static void PreLoad(const std::string& resourcePath, int count);
    // A copy from the template's pool (the manager is made when needed).
    static Engine::SceneObject* Pop(const Engine::Object* templateObject);
    static Engine::SceneObject* Pop(const std::string& resourcePath);
    // Gives an object back; false, without making the manager, when there is none yet.
    static bool Push(Engine::SceneObject* object);
};

}  // namespace Game::ObjPool
