#pragma once

#include <functional>

namespace Game::ObjPool {

class IPoolObject;

// Where a pooled object goes back: its pool's id and, while it is out, the put-back function.
struct PoolContext {
    int poolId = 0;
    std::function<bool(IPoolObject*)> putback;
};

}  // namespace Game::ObjPool
