#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/kernel/Subscription.h"
#include "framework/ui/BaseWindow.h"
#include "game/jigsaw/ui/BgSelectItem.h"

namespace KestinGame::Pelko::UI {

// The small popup with one toggle per table background, opened beside the game view's background
// button; it closes on a tap behind it, when the game view hides and when the puzzle completes.
class PanelView_BgSelector final : public KavoFramWork::BaseWindow {
public:
    // Shows the selector with its panel at the screen point.
    static void ShowView(float screenX, float screenY);
    const std::vector<Engine::Ref<BgSelectItem>>& Items() const { return list_bgSelectItem; }

protected:
    void OnInitProperty(KavoFramWork::UIWindowProperty& property) override;
    void OnInit() override;
    void OnInitEnd() override;
    void OnBeforeShow(const KavoFramWork::UIWindowContextPtr& showData) override;
    void OnBeforeHide(const KavoFramWork::UIWindowContextPtr& hideData) override;
    void OnAndroidBackDown() override { Hide(); }

private:
    void HideIfShown();

    Engine::Ref<Engine::Button> btn_bg;
    Engine::Ref<Engine::RectTransform> rect_matchRoot;
    std::vector<Engine::Ref<BgSelectItem>> list_bgSelectItem;
    std::vector<KavoFramWork::Subscription> m_Subscriptions;
};

}  // namespace KestinGame::Pelko::UI
