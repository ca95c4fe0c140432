#pragma once

#include <memory>
#include <unordered_set>

#include "framework/core/pools/CSObjectPool.h"

namespace Game {

// A process-wide pool of scratch hash sets of T, emptied when they come back.
template <class T>
class HashSetPool {
public:
    using Set = std::unordered_set<T>;

    static std::shared_ptr<Set> Pop() { return m_Pools().Pop(); }
    static void Push(std::shared_ptr<Set> set) { m_Pools().Push(std::move(set)); }

private:
    static CSObjectPool<Set>& m_Pools() {
        static CSObjectPool<Set> pool(nullptr, [](const std::shared_ptr<Set>& set) { set->clear(); });
        return pool;
    }
};

}  // namespace Game
