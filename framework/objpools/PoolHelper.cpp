#include "framework/objpools/PoolHelper.h"

#include "framework/objpools/ObjPoolManager.h"

namespace Game::ObjPool {

void PoolHelper::PreLoad(const Engine::Object* templateObject, int count) {
    if (ObjPoolManager* manager = ObjPoolManager::Instance()) {
        manager->PreInitPool(templateObject, count);
    }
}

void PoolHelper::PreLoad(const std::string& resourcePath, int count) {
    if (ObjPoolManager* manager = ObjPoolManager::Instance()) {
        manager->PreInitPool(resourcePath, count);
    }
}

Engine::SceneObject* PoolHelper::Pop(const Engine::Object* templateObject) {
    ObjPoolManager* manager = ObjPoolManager::Instance();
    return manager != nullptr ? manager->TakeOut(templateObject) : nullptr;
}

Engine::SceneObject* PoolHelper::Pop(const std::string& resourcePath) {
    ObjPoolManager* manager = ObjPoolManager::Instance();
    return manager != nullptr ? manager->TakeOut(resourcePath) : nullptr;
}

bool PoolHelper::Push(Engine::SceneObject* object) {
    ObjPoolManager* manager = ObjPoolManager::InstanceNotAutoCreate();
    return manager != nullptr && manager->PutBack(object);
}

}  // namespace Game::ObjPool
