#pragma once

#include <memory>
#include <vector>

#include "framework/core/pools/TemplateClassPool.h"

namespace KavoFramWork {

// A process-wide pool of scratch lists of T: Pop gives an empty list, Push clears it and keeps it.
template <class T>
class ClassPool_List {
public:
    using List = std::vector<T>;

    static std::shared_ptr<List> Pop() { return m_Pools().Pop(); }
    // Gives the list back; the caller must not use it afterwards.
    static void Push(std::shared_ptr<List> list) { m_Pools().Push(std::move(list)); }

private:
    static TemplateClassPool<List>& m_Pools() {
        static TemplateClassPool<List> pool(
            {},
            TemplateClassPool<List>::Hook::From([](const std::shared_ptr<List>& list) { list->clear(); }));
        return pool;
    }
};

}  // namespace KavoFramWork
