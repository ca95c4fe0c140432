#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "engine/core/SceneObject.h"
#include "framework/core/kernel/TypeName.h"

namespace KavoFramWork {

class BaseWindow;

// A window class as a value: its id, its short name and how its component is found on (or added
// to) a template's root object. The window manager, the popup queue and screens pass windows
// by class through it.
class WindowClass {
public:
    // The one descriptor of window class T.
    template <class T>
    static const WindowClass& Of() {
        static_assert(std::is_base_of_v<BaseWindow, T>, "a window class derives from BaseWindow");
        static const WindowClass descriptor(typeid(T), [](Engine::SceneObject& object) -> BaseWindow* {
            return object.GetOrAddComponent<T>();
        });
        return descriptor;
    }

    std::type_index GetId() const { return std::type_index(*m_Type); }
    const std::type_info& GetType() const { return *m_Type; }
    const std::string& GetName() const { return m_Name; }
    // The class's component on the object, added when missing.
    BaseWindow* GetOrAddComponent(Engine::SceneObject& object) const { return m_GetOrAdd(object); }

private:
    WindowClass(const std::type_info& type, std::function<BaseWindow*(Engine::SceneObject&)> getOrAdd)
        : m_Type(&type), m_Name(TypeName::Short(type)), m_GetOrAdd(std::move(getOrAdd)) {}

    const std::type_info* m_Type;
    std::string m_Name;
    std::function<BaseWindow*(Engine::SceneObject&)> m_GetOrAdd;
};

}  // namespace KavoFramWork
