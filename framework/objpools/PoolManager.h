#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/core/kernel/SceneSingleton.h"
#include "framework/objpools/IPoolObject.h"
#include "framework/objpools/ObjectPoolOfT.h"

namespace Game::ObjPool {

// Pools of IPoolObject components keyed by a hash of their template's resource path; the
// template's root component gives each pool its pre-fill count, growth step and cap. Main
// thread only.
class PoolManager final : public KavoFramWork::SceneSingleton<PoolManager> {
public:
    using Pool = ObjectPool<IPoolObject>;

    // Makes and pre-fills the path's pool unless it has one.
    void PreInitPool(const std::string& resourcePath);
    // A component from the path's pool (made without pre-filling when missing), with its context
    // set for PutBack; null when no pool can be made or it gives nothing.
    IPoolObject* TakeOut(const std::string& resourcePath);
    // Gives a component back to the pool of its context; false for null, no context, no such
    // pool or a component the pool did not hand out.
    bool PutBack(IPoolObject* item);
    // Clears every pool (their holders stay) and forgets them.
    void Clear();
    // The pool id of a path: a hash stable within the run.
    static int GeneratePoolId(const std::string& resourcePath);
    // The pool of the id; null for none.
    Pool* GetPool(int id);
    // A pool for the path's template; null (logged) when it is missing or its root has no
    // IPoolObject.
    Pool* CreateNewPool(int id, const std::string& resourcePath, bool preInit);
    // The template at a path of the built-in resources; null when there is none.
    Engine::Template* LoadTemplate(const std::string& resourcePath);

protected:
    void OnInit() override;

private:
    // The pool settings of a template's root component, read from a copy that never wakes.
    struct PoolSettings {
        int preInit = 0;
        int increase = 0;
        int max = 0;
    };
    static bool ReadSettings(const Engine::Template& original, PoolSettings& settings);

    static inline Engine::Ref<Engine::SceneObject> m_PoolsHolder;
    std::unordered_map<int, std::unique_ptr<Pool>> m_PoolsDic;
};

}  // namespace Game::ObjPool
