#include "framework/objpools/ObjPool.h"

#include "framework/objpools/IObjPoolItem.h"

namespace KavoFramWork {

Engine::SceneObject* ObjPool::Get(const Engine::Object* templateObject) {
    if (templateObject == nullptr) {
        return nullptr;
    }
    return m_bigPool[templateObject->GetInstanceID()].Get(templateObject);
}

bool ObjPool::Release(Engine::SceneObject* object) {
    if (object == nullptr) {
        return false;
    }
    auto* item = object->GetComponent<IObjPoolItem>();
    if (item == nullptr) {
        return false;
    }
    return m_bigPool[item->ParentInstanceID()].Release(object);
}

void ObjPool::Clear() {
    for (auto& [id, pool] : m_bigPool) {
        pool.Clear();
    }
}

void ObjPool::Clear(int templateInstanceID) {
    if (auto found = m_bigPool.find(templateInstanceID); found != m_bigPool.end()) {
        found->second.Clear();
    }
}

void ObjPool::Clear(const Engine::Object* templateObject) {
    if (templateObject != nullptr) {
        Clear(templateObject->GetInstanceID());
    }
}

bool ObjPool::Exist(const Engine::Object* templateObject) const {
    return templateObject != nullptr && m_bigPool.contains(templateObject->GetInstanceID());
}

}  // namespace KavoFramWork
