#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/core/kernel/SceneSingleton.h"
#include "framework/objpools/ObjectPool.h"

namespace Game::ObjPool {

// Pools of scene objects keyed by their template's name, each with a holder object "pool_<name>"
// under the shared "[ObjPools]" object. Main thread only.
class ObjPoolManager final : public KavoFramWork::SceneSingleton<ObjPoolManager> {
public:
    // Makes and pre-fills the template's pool unless it has one.
    void PreInitPool(const Engine::Object* templateObject, int count);
    void PreInitPool(const std::string& resourcePath, int count);
    // A copy from the template's pool, made without pre-filling when missing; null for no template.
    Engine::SceneObject* TakeOut(const Engine::Object* templateObject);
    Engine::SceneObject* TakeOut(const std::string& resourcePath);
    // Gives an object back to the pool of the name (its own name, without one "(Clone)", when none
    // is given); false for null, no such pool or an object the pool did not hand out.
    bool PutBack(Engine::SceneObject* object, const std::string& poolName = {});
    // Clears every pool (their holders stay) and forgets them.
    void Clear();
    // The pool of the template name; null for none.
    Core::ObjectPool* GetPool(const std::string& templateName);
    // A pool for the template, growing by one, without a cap; null (logged) for no template.
    Core::ObjectPool* CreateNewPool(const Engine::Object* templateObject, bool preInit, int preInitCount);
    // The template at a path of the built-in resources; null when there is none.
    Engine::Template* LoadTemplate(const std::string& resourcePath);

protected:
    void OnInit() override;

private:
    struct Entry {
        std::unique_ptr<Core::ObjectPool> pool;
        Engine::Ref<Engine::SceneObject> holder;
    };

    static inline Engine::Ref<Engine::SceneObject> m_PoolsHolder;
    std::unordered_map<std::string, Entry> m_PoolDic;
};

}  // namespace Game::ObjPool
