#pragma once

#include <string>
#include <utility>

#include "framework/core/tools/TypeAttributeRegistry.h"
#include "framework/ui/IPathAttribute.h"

namespace KavoFramWork {

// The built-in resource path of a window class's template, carried by the class.
class UIResPathAttribute final : public TypeAttribute, public IPathAttribute {
public:
    explicit UIResPathAttribute(std::string resourcePath) : m_path(std::move(resourcePath)) {}

    const std::string& path() const override { return m_path; }

private:
    std::string m_path;
};

// Declares the template path of window class T; written at namespace scope in the window's
// source as `const bool kDeclared = UIResPath<MyWindow>("UI/Prefabs/MyWindow");`.
template <class T>
bool UIResPath(std::string resourcePath) {
    TypeAttributeRegistry::Register<T>(UIResPathAttribute(std::move(resourcePath)));
    return true;
}

}  // namespace KavoFramWork
