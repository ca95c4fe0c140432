#pragma once

#include <memory>

#include "engine/core/SceneObject.h"
#include "framework/objpools/PoolContext.h"

namespace Game::ObjPool {

// A pooled component for PoolManager: its hooks, how its pool fills and grows, and its context.
class IPoolObject {
public:
    virtual ~IPoolObject() = default;

    // Handed out.
    virtual void OnSpawn() = 0;
    // Taken back.
    virtual void OnUnspawn() = 0;
    // Objects made when the pool is pre-filled.
    virtual int PreInitCountInPool() const = 0;
    // The pool's growth step.
    virtual int IncreaseCountInPool() const = 0;
    // The pool's cap; 0 or less for none.
    virtual int MaxCountInPool() const = 0;
    // The scene object that carries the component.
    virtual Engine::SceneObject* AttachedSceneObject() const = 0;
    virtual std::shared_ptr<PoolContext> poolContext() const = 0;
    virtual void SetPoolContext(std::shared_ptr<PoolContext> context) = 0;
};

}  // namespace Game::ObjPool
