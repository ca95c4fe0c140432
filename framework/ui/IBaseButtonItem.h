#pragma once

#include <functional>

namespace KavoFramWork {

// A component that binds one action to its button.
class IBaseButtonItem {
public:
    virtual ~IBaseButtonItem() = default;
    virtual void OnInit(std::function<void()> action) = 0;
};

// A companion of a button item, told after each click.
class IBaseButtonItem_Listener {
public:
    virtual ~IBaseButtonItem_Listener() = default;
    virtual void OnAfterClicked() = 0;
};

}  // namespace KavoFramWork
