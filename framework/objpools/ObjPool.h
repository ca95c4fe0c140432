#pragma once

#include <unordered_map>

#include "engine/core/SceneObject.h"
#include "framework/core/kernel/Singleton.h"
#include "framework/objpools/SinglePool.h"

namespace KavoFramWork {

// Pools of scene objects per template, keyed by the template's instance id. Pools are made on
// first use and never removed, only emptied. Main thread only.
class ObjPool final : public Singleton<ObjPool> {
public:
    // A copy of the template from its pool; null for no template.
    Engine::SceneObject* Get(const Engine::Object* templateObject);
    // Returns an object to the pool of the template its pool item names; false for null or an
    // object without a pool item.
    bool Release(Engine::SceneObject* object);
    // Empties every pool, destroying idle objects; the pools stay.
    void Clear();
    // Empties the pool of that template id, when there is one.
    void Clear(int templateInstanceID);
    // Empties the pool of that template, when there is one; null is ignored.
    void Clear(const Engine::Object* templateObject);
    // Whether a pool exists for the template; false for null.
    bool Exist(const Engine::Object* templateObject) const;

private:
    std::unordered_map<int, SinglePool> m_bigPool;
};

}  // namespace KavoFramWork
