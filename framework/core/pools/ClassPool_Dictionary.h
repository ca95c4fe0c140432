#pragma once

#include <memory>
#include <unordered_map>

#include "framework/core/pools/TemplateClassPool.h"

namespace KavoFramWork {

// A process-wide pool of scratch dictionaries: Pop gives an empty one, Release clears it and keeps it.
template <class K, class V>
class ClassPool_Dictionary {
public:
    using Dictionary = std::unordered_map<K, V>;

    static std::shared_ptr<Dictionary> Pop() { return m_Pools().Pop(); }
    // Clears the dictionary and gives it back; the caller must not use it afterwards.
    static void Release(std::shared_ptr<Dictionary> dictionary) {
        if (dictionary) {
            dictionary->clear();
        }
        m_Pools().Push(std::move(dictionary));
    }

private:
    static TemplateClassPool<Dictionary>& m_Pools() {
        static TemplateClassPool<Dictionary> pool(
            {}, TemplateClassPool<Dictionary>::Hook::From(
                    [](const std::shared_ptr<Dictionary>& d) { d->clear(); }));
        return pool;
    }
};

}  // namespace KavoFramWork
