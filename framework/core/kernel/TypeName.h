#pragma once

#include <string>
#include <typeinfo>

namespace KavoFramWork {

// Readable names of C++ types, as the framework shows them in object names and logs.
class TypeName {
public:
    // The type's name without namespaces or enclosing classes ("TimeManager").
    static std::string Short(const std::type_info& type);
    template <class T>
    static std::string Short() {
        return Short(typeid(T));
    }
    // The name of a singleton's scene object: the short name in square brackets.
    static std::string SingletonObjectName(const std::type_info& type);
};

}  // namespace KavoFramWork
