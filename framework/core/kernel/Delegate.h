#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "engine/core/Object.h"

namespace KavoFramWork {

namespace Detail {

// Identity of a bound member function: its pointer type and its bytes.
struct MethodKey {
    std::type_index type = typeid(void);
    std::array<unsigned char, 2 * sizeof(void*)> bytes{};

    bool operator==(const MethodKey&) const = default;
};

template <class M>
MethodKey MakeMethodKey(M method) {
    static_assert(sizeof(M) <= sizeof(MethodKey::bytes));
    MethodKey key{typeid(M), {}};
    std::memcpy(key.bytes.data(), &method, sizeof(M));
    return key;
}

// Whether the owner of a handler still exists: engine objects by their life token, shared
// owners by a weak reference; other owners are taken to live as long as the handler.
struct OwnerLife {
    std::shared_ptr<const Engine::Detail::Life> engineLife;
    std::weak_ptr<const void> shared;
    bool hasShared = false;

    bool IsAlive() const { return !(engineLife && !engineLife->alive) && !(hasShared && shared.expired()); }
};

template <class T>
OwnerLife LifeOf(T* owner) {
    OwnerLife life;
    if constexpr (std::is_base_of_v<Engine::Object, T>) {
        life.engineLife = static_cast<const Engine::Object*>(owner)->LifeToken();
    }
    return life;
}

template <class T>
const void* IdentityOf(T* owner) {
    if constexpr (std::is_polymorphic_v<T>) {
        return dynamic_cast<const void*>(owner);
    } else {
        return owner;
    }
}

std::uint64_t NextDelegateId();

}  // namespace Detail

// One callback with an identity. A delegate bound to an owner and a member function equals every
// other delegate bound to the same owner and method, so a listener can remove a handler that it
// made anew; a delegate made from a plain function equals only its own copies. A delegate whose
// owner was destroyed reads dead and is never called.
template <class... Args>
class Delegate {
public:
    // Arguments are passed on by const reference, so a dispatch copies none of them.
    using Function = std::function<void(const Args&...)>;

    Delegate() = default;

    // The owner's member function; null when either is null.
    template <class T, class M>
    requires std::is_member_function_pointer_v<M> && std::is_invocable_v<M, T*, const Args&...>
    static Delegate Bind(T* owner, M method) {
        Delegate result;
        if (owner == nullptr || method == nullptr) {
            return result;
        }
        result.m_Owner = Detail::IdentityOf(owner);
        result.m_Method = Detail::MakeMethodKey(method);
        result.m_Life = Detail::LifeOf(owner);
        result.m_Function = [owner, method](const Args&... args) { std::invoke(method, owner, args...); };
        return result;
    }
    // The same for an owner held by shared pointers: the delegate does not keep it alive.
    template <class T, class M>
    requires std::is_member_function_pointer_v<M> && std::is_invocable_v<M, T*, const Args&...>
    static Delegate Bind(const std::shared_ptr<T>& owner, M method) {
        Delegate result = Bind(owner.get(), method);
        if (result) {
            std::weak_ptr<T> weak = owner;
            result.m_Life.shared = std::weak_ptr<const void>(owner);
            result.m_Life.hasShared = true;
            result.m_Function = [weak, method](const Args&... args) {
                if (std::shared_ptr<T> locked = weak.lock()) {
                    std::invoke(method, locked.get(), args...);
                }
            };
        }
        return result;
    }
    // A plain function with an identity of its own; null for an empty function.
    static Delegate From(Function function) {
        Delegate result;
        if (function) {
            result.m_Id = Detail::NextDelegateId();
            result.m_Function = std::move(function);
        }
        return result;
    }
    // A plain function that is dropped once the owner is destroyed.
    template <class T>
    static Delegate From(T* owner, Function function) {
        Delegate result = From(std::move(function));
        if (result && owner != nullptr) {
            result.m_Owner = Detail::IdentityOf(owner);
            result.m_Life = Detail::LifeOf(owner);
        }
        return result;
    }

    explicit operator bool() const { return static_cast<bool>(m_Function); }
    // Not null and its owner (if any) still exists.
    bool IsAlive() const { return m_Function && m_Life.IsAlive(); }
    const void* GetOwner() const { return m_Owner; }
    // Calls the function when the delegate is alive.
    void operator()(const Args&... args) const {
        if (IsAlive()) {
            m_Function(args...);
        }
    }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (!a.m_Function || !b.m_Function) {
            return !a.m_Function && !b.m_Function;
        }
        if (a.m_Id != 0 || b.m_Id != 0) {
            return a.m_Id == b.m_Id;
        }
        return a.m_Owner == b.m_Owner && a.m_Method == b.m_Method;
    }

private:
    const void* m_Owner = nullptr;
    Detail::MethodKey m_Method;
    std::uint64_t m_Id = 0;
    Detail::OwnerLife m_Life;
    Function m_Function;
};

}  // namespace KavoFramWork
