/*
 * Stores type and attribute pairs in a shared list, with a mutex held around each access.
 */
#include "framework/core/tools/TypeAttributeRegistry.h"

namespace KavoFramWork {

void TypeAttributeRegistry::Register(std::type_index type, std::shared_ptr<const TypeAttribute> attribute) {
    if (attribute == nullptr) {
        return;
    }
    std::lock_guard lock(m_Lock);
    m_Entries.emplace_back(type, std::move(attribute));
}

void TypeAttributeRegistry::Clear() {
    std::lock_guard lock(m_Lock);
    m_Entries.clear();
}

std::vector<TypeAttributeRegistry::Entry> TypeAttributeRegistry::Snapshot() {
    std::lock_guard lock(m_Lock);
    // Returns a copy, so FindAll can cast and filter the entries after the lock is released.
    return m_Entries;
}

}  // namespace KavoFramWork
