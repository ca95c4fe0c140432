#pragma once

#include <any>
#include <memory>

#include "engine/core/SceneObject.h"
#include "framework/ui/BaseWindow.h"
#include "framework/ui/UIManager.h"

namespace PelkoParade::UI {

// A full-screen input blocker above every layer that several users may hold at once: a static
// open count per window class keeps it shown until the last user has closed it, optionally with
// a loading icon. Every OpenTopMask must be paired with one CloseTopMask. Main thread only.
template <class Window>
class CountedTopMask : public KavoFramWork::BaseWindow {
public:
    // Shows the mask when it is not shown (its loading icon as asked), and counts the request.
    static void OpenTopMask(bool needLoading = false) {
        if (auto* manager = KavoFramWork::UIManager::Instance();
            manager != nullptr && !manager->IsWindowShown<Window>()) {
            manager->ShowWindow<Window>(
                std::make_shared<KavoFramWork::UIWindowContextData>("hello", needLoading));
        }
        ++m_count;
    }
    // Ends one request; the last one hides the mask. A close without an open hides nothing.
    static void CloseTopMask() {
        const int before = m_count--;
        if (before == 1) {
            if (auto* manager = KavoFramWork::UIManager::InstanceNotAutoCreate()) {
                manager->HideWindow<Window>(true);
            }
        }
        if (m_count < 0) {
            m_count = 0;
        }
    }
    static int OpenCount() { return m_count; }
    bool IsLoadingShown() const { return m_loading && m_loading->GetActiveSelf(); }

protected:
    void OnInit() override { m_loading = BindObject("Loading"); }
    // The icon follows the context's flag; unreadable data reads false, no context leaves it.
    void OnBeforeShow(const KavoFramWork::UIWindowContextPtr& showData) override {
        if (showData && m_loading) {
            const bool* needLoading = std::any_cast<bool>(&showData->data());
            m_loading->SetActive(needLoading != nullptr && *needLoading);
        }
    }

private:
    static inline int m_count = 0;
    Engine::Ref<Engine::SceneObject> m_loading;
};

}  // namespace PelkoParade::UI
