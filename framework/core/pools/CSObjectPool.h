#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/core/pools/PoolLog.h"

namespace Game {

// A stack of idle objects of T with plain pop and push hooks. Main thread only.
template <class T>
class CSObjectPool {
public:
    using Hook = std::function<void(const std::shared_ptr<T>&)>;

    CSObjectPool(Hook onPop, Hook onPush) : m_OnPop(std::move(onPop)), m_OnPush(std::move(onPush)) {}

    // An idle object, or a new one when none is idle.
    std::shared_ptr<T> Pop() {
        std::shared_ptr<T> object;
        if (!m_ObjStack.empty()) {
            object = std::move(m_ObjStack.back());
            m_ObjStack.pop_back();
        } else {
            object = std::make_shared<T>();
        }
        if (m_OnPop) {
            m_OnPop(object);
        }
        return object;
    }
    // Takes the object back; null is ignored and the object on top of the stack is refused.
    void Push(std::shared_ptr<T> object) {
        if (!object) {
            return;
        }
        if (!m_ObjStack.empty() && m_ObjStack.back() == object) {
            KavoFramWork::PoolLog::PushedTwice(object.get());
            return;
        }
        if (m_OnPush) {
            m_OnPush(object);
        }
        m_ObjStack.push_back(std::move(object));
    }
    std::size_t IdleCount() const { return m_ObjStack.size(); }

private:
    std::vector<std::shared_ptr<T>> m_ObjStack;
    Hook m_OnPop;
    Hook m_OnPush;
};

}  // namespace Game
