#pragma once

#include <memory>

#include "engine/tween/Tween.h"

namespace Engine {

// A handle to a tween that reads null once the tween has completed or was killed.
template <class T = Tween>
class TweenRef {
public:
    TweenRef() = default;
    TweenRef(std::nullptr_t) {}
    TweenRef(T& tween) : m_Tween(std::static_pointer_cast<T>(tween.shared_from_this())) {}
    TweenRef(const std::shared_ptr<T>& tween) : m_Tween(tween) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> TweenRef(const TweenRef<U>& other) : m_Tween(other.m_Tween) {}

    // The tween, or null when it is dead or was never set.
    T* Get() const {
        std::shared_ptr<T> tween = m_Tween.lock();
        return tween && tween->IsActive() ? tween.get() : nullptr;
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // Kills the tween if it still lives and forgets it.
    void Kill(bool complete = false) {
        if (T* tween = Get()) {
            tween->Kill(complete);
        }
        m_Tween.reset();
    }
    // Forgets the tween without touching it.
    void Reset() { m_Tween.reset(); }

private:
    template <class U>
    friend class TweenRef;
    std::weak_ptr<T> m_Tween;
};

using TweenHandle = TweenRef<Tween>;

}  // namespace Engine
