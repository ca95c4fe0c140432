#pragma once

#include <memory>
#include <vector>

#include "framework/core/kernel/Action.h"
#include "framework/core/pools/PoolLog.h"

namespace KavoFramWork {

// A stack of idle objects of T with hooks on every pop and push. Main thread only.
template <class T>
class TemplateClassPool {
public:
    using Hook = Delegate<const std::shared_ptr<T>&>;

    TemplateClassPool(Hook onPop, Hook onPush) {
        act_onPop.Add(std::move(onPop));
        act_onPush.Add(std::move(onPush));
    }

    // An idle object, or a new one when none is idle.
    std::shared_ptr<T> Pop() {
        std::shared_ptr<T> object;
        if (!m_ObjStack.empty()) {
            object = std::move(m_ObjStack.back());
            m_ObjStack.pop_back();
        } else {
            object = std::make_shared<T>();
        }
        act_onPop.Invoke(object);
        return object;
    }
    // Takes the object back; null is ignored and the object on top of the stack is refused.
    void Push(std::shared_ptr<T> object) {
        if (!object) {
            return;
        }
        if (!m_ObjStack.empty() && m_ObjStack.back() == object) {
            PoolLog::PushedTwice(object.get());
            return;
        }
        act_onPush.Invoke(object);
        m_ObjStack.push_back(std::move(object));
    }
    std::size_t IdleCount() const { return m_ObjStack.size(); }

    Action<const std::shared_ptr<T>&> act_onPop;
    Action<const std::shared_ptr<T>&> act_onPush;

private:
    std::vector<std::shared_ptr<T>> m_ObjStack;
};

}  // namespace KavoFramWork
