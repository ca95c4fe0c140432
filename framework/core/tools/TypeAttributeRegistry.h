#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <typeindex>
#include <utility>
#include <vector>

namespace KavoFramWork {

// Base of the attribute records that classes carry (a class registers its own).
struct TypeAttribute {
    virtual ~TypeAttribute() = default;
};

// The program's classes with the attributes they carry, registered explicitly, so that tools can
// find every class that carries an attribute of some kind.
class TypeAttributeRegistry {
public:
    // Records that the class carries the attribute.
    template <class Type, class Attribute>
    static void Register(Attribute attribute) {
        Register(typeid(Type), std::make_shared<const Attribute>(std::move(attribute)));
    }
    // Records that the class carries the attribute (null is ignored).
    static void Register(std::type_index type, std::shared_ptr<const TypeAttribute> attribute);
    // Every class with its first attribute of kind T (subclasses of T included), in
    // registration order of the attributes.
    template <class T>
    static std::map<std::type_index, std::shared_ptr<const T>> FindAll();
    // Forgets every registration.
    static void Clear();

private:
    using Entry = std::pair<std::type_index, std::shared_ptr<const TypeAttribute>>;
    static std::vector<Entry> Snapshot();

    static inline std::mutex m_Lock;
    static inline std::vector<Entry> m_Entries;
};

template <class T>
std::map<std::type_index, std::shared_ptr<const T>> TypeAttributeRegistry::FindAll() {
    std::map<std::type_index, std::shared_ptr<const T>> found;
    for (const Entry& entry : Snapshot()) {
        if (auto typed = std::dynamic_pointer_cast<const T>(entry.second)) {
            found.try_emplace(entry.first, std::move(typed));
        }
    }
    return found;
}

}  // namespace KavoFramWork
