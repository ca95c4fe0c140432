#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/ui/IWindowListener.h"

namespace KavoFramWork {

// The empty window listener: components inside a window derive from it and override the steps
// they need.
class WindowListener : public Engine::Behaviour, public IWindowListener {
public:
    BaseWindow* window() const override;
    void SetWindow(BaseWindow* window) override;
    void OnWindowInit() override {}
    void OnWindowInitEnd() override {}
    void OnWindowBeforeShow(const UIWindowContextPtr&) override {}
    void OnWindowShow(const UIWindowContextPtr&) override {}
    void OnWindowAfterShow(const UIWindowContextPtr&) override {}
    void OnWindowBeforeHide(const UIWindowContextPtr&) override {}
    void OnWindowHide(const UIWindowContextPtr&) override {}
    void OnWindowAfterHide(const UIWindowContextPtr&) override {}
    void OnWindowReset(const std::any&) override {}

private:
    Engine::Ref<BaseWindow> m_window;
};

}  // namespace KavoFramWork
