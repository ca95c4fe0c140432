#pragma once

#include <string>

namespace KavoFramWork {

// An attribute that names a resource path.
class IPathAttribute {
public:
    virtual ~IPathAttribute() = default;
    virtual const std::string& path() const = 0;
};

}  // namespace KavoFramWork
