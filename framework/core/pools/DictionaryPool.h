#pragma once

#include <memory>
#include <unordered_map>

#include "framework/core/pools/CSObjectPool.h"

namespace Game {

// A process-wide pool of scratch dictionaries, emptied when they come back.
template <class K, class V>
class DictionaryPool {
public:
    using Dictionary = std::unordered_map<K, V>;

    static std::shared_ptr<Dictionary> Pop() { return m_Pools().Pop(); }
    static void Push(std::shared_ptr<Dictionary> dictionary) { m_Pools().Push(std::move(dictionary)); }

private:
    static CSObjectPool<Dictionary>& m_Pools() {
        static CSObjectPool<Dictionary> pool(nullptr,
                                             [](const std::shared_ptr<Dictionary>& d) { d->clear(); });
        return pool;
    }
};

}  // namespace Game
