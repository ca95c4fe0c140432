#include "framework/core/kernel/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include <fmt/format.h>

namespace KavoFramWork {

std::string TypeName::Short(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && demangled ? demangled.get() : type.name();
    // Template arguments may hold "::" themselves; cut only before the outermost name.
    std::size_t end = full.find('<');
    std::size_t cut = full.rfind("::", end == std::string::npos ? std::string::npos : end);
    return cut == std::string::npos ? full : full.substr(cut + 2);
}

std::string TypeName::SingletonObjectName(const std::type_info& type) {
    return fmt::format("[{0}]", Short(type));
}

}  // namespace KavoFramWork
