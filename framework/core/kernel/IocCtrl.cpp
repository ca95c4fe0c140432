/*
 * Maps interface types to factories and to the instances they made; names serve only the log
 * messages.
 */
#include "framework/core/kernel/IocCtrl.h"

#include "engine/log/Log.h"

namespace KavoFramWork {

void IocCtrl::RegisterFactory(std::type_index type, const std::string& name, Factory factory) {
    // The first registration stays, so an instance already handed out still matches its factory.
    if (types.contains(type)) {
        Engine::Log::Error("IocCtrl: Register() error! " + name + " is already registered");
        return;
    }
    types.emplace(type, std::move(factory));
}

std::shared_ptr<void> IocCtrl::GetInstance(std::type_index type, const std::string& name) {
    if (auto cached = instances.find(type); cached != instances.end()) {
        return cached->second;
    }
    auto factory = types.find(type);
    if (factory == types.end()) {
        Engine::Log::Error("IocCtrl: Get() error! " + name + " is not registered");
        return nullptr;
    }
    std::shared_ptr<void> made = factory->second();
    // From here on the factory is not called again for this type.
    instances.emplace(type, made);
    return made;
}

}  // namespace KavoFramWork
