#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "framework/core/kernel/Singleton.h"
#include "framework/core/kernel/TypeName.h"

namespace KavoFramWork {

// A small type registry: an interface type maps to an implementation type, and one instance of
// it is made lazily per interface.
class IocCtrl final : public Singleton<IocCtrl> {
public:
    // Records C as the implementation of I; a second registration of I is refused and logged.
    template <class I, class C>
    requires std::is_base_of_v<I, C>
    void Register() {
        RegisterFactory(typeid(I), TypeName::Short<I>(), [] {
            return std::static_pointer_cast<void>(std::shared_ptr<I>(std::make_shared<C>()));
        });
    }
    // The one instance of I, made on first request; null (logged) when I was never registered.
    template <class I>
    std::shared_ptr<I> Get() {
        return std::static_pointer_cast<I>(GetInstance(typeid(I), TypeName::Short<I>()));
    }

private:
    friend class Singleton<IocCtrl>;
    using Factory = std::function<std::shared_ptr<void>()>;

    IocCtrl() = default;
    void RegisterFactory(std::type_index type, const std::string& name, Factory factory);
    std::shared_ptr<void> GetInstance(std::type_index type, const std::string& name);

    std::unordered_map<std::type_index, Factory> types;
    std::unordered_map<std::type_index, std::shared_ptr<void>> instances;
};

}  // namespace KavoFramWork
