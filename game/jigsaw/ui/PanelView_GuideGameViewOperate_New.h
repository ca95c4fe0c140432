#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/kernel/Subscription.h"
#include "framework/ui/BaseWindow.h"

namespace KestinGame::Pelko::UI {

// A pointer over the tray's icon of tile 0 for a first play: it goes when a tile is pulled out,
// and the window closes when the puzzle completes.
class PanelView_GuideGameViewOperate_New final : public KavoFramWork::BaseWindow {
public:
    static constexpr const char* kFirstItemName = "UIDragItem_0";

    bool PointerShown() const;

protected:
    void OnInitProperty(KavoFramWork::UIWindowProperty& property) override;
    void OnInit() override;
    void OnBeforeShow(const KavoFramWork::UIWindowContextPtr& showData) override;
    void OnAfterShow(const KavoFramWork::UIWindowContextPtr& showData) override;
    void OnBeforeHide(const KavoFramWork::UIWindowContextPtr& hideData) override;

private:
    Engine::Ref<Engine::RectTransform> rect_root;
    std::vector<KavoFramWork::Subscription> m_Subscriptions;
};

}  // namespace KestinGame::Pelko::UI
