#pragma once

#include <any>

#include "framework/ui/UIWindowContextData.h"

namespace KavoFramWork {

class BaseWindow;

// A component inside a window that follows the window's lifecycle steps; the window calls its
// listeners after its own hook in each step.
class IWindowListener {
public:
    virtual ~IWindowListener() = default;

    virtual BaseWindow* window() const = 0;
    virtual void SetWindow(BaseWindow* window) = 0;
    virtual void OnWindowInit() = 0;
    virtual void OnWindowInitEnd() = 0;
    virtual void OnWindowBeforeShow(const UIWindowContextPtr& showData) = 0;
    virtual void OnWindowShow(const UIWindowContextPtr& showData) = 0;
    virtual void OnWindowAfterShow(const UIWindowContextPtr& showData) = 0;
    virtual void OnWindowBeforeHide(const UIWindowContextPtr& hideData) = 0;
    virtual void OnWindowHide(const UIWindowContextPtr& hideData) = 0;
    virtual void OnWindowAfterHide(const UIWindowContextPtr& hideData) = 0;
    virtual void OnWindowReset(const std::any& data) = 0;
};

}  // namespace KavoFramWork
