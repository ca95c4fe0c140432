#pragma once

#include <memory>
#include <vector>

#include "framework/core/pools/CSObjectPool.h"

namespace Game {

// A process-wide pool of scratch lists of T, emptied when they come back.
template <class T>
class ListPool {
public:
    using List = std::vector<T>;

    static std::shared_ptr<List> Pop() { return m_Pools().Pop(); }
    static void Push(std::shared_ptr<List> list) { m_Pools().Push(std::move(list)); }

private:
    static CSObjectPool<List>& m_Pools() {
        static CSObjectPool<List> pool(nullptr, [](const std::shared_ptr<List>& list) { list->clear(); });
        return pool;
    }
};

}  // namespace Game
