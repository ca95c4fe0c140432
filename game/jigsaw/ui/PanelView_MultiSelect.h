#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseWindow.h"
#include "framework/ui/IWindowAnimation.h"
#include "game/jigsaw/ui/MultiSelectItem.h"

namespace KestinGame::Pelko::UI {

// What the multi-select panel shows: the height it rises from and the tile ids, in order.
struct PanelMultiShowData {
    float beginHeight = 0.0f;
    std::vector<int> showList;
};

// The multi-select popup: the waiting tiles as a grid of icons; the player ticks several and
// sends them onto the table in one go.
class PanelView_MultiSelect final : public KavoFramWork::BaseWindow, public KavoFramWork::IWindowAnimation {
public:
    static constexpr float SendButtonAreaHeight = 280.0f;
    static constexpr float ItemRemainHeightUseRatio = 0.82f;
    static constexpr float kGridTop = -60.0f;
    static constexpr float kGridPadding = 60.0f;

    // The grid's arithmetic for a canvas and a number of tiles.
    struct GridLayout {
        int columns = 0;
        int rows = 0;
        float gridHeight = 0.0f;
        float maxGridHeight = 0.0f;
        float totalHeight = 0.0f;
        Engine::Vector2 begin;
        bool scrolls = false;
    };
    static GridLayout Measure(Engine::Vector2 canvas, float bannerHeight, int count);

    // Shows the panel; nothing for a negative height or no tiles.
    static void ShowView(float beginHeight, const std::vector<int>& showList);
    const std::vector<int>& SelectedIds() const { return list_selectItemId; }
    const std::vector<Engine::Ref<MultiSelectItem>>& ShownItems() const { return list_multiItem; }
    void Send();
    void CloseAnimated();

    void EnterAnimation(const KavoFramWork::UIWindowContextPtr& showData,
                        std::function<void()> onComplete) override;
    void ExitAnimation(const KavoFramWork::UIWindowContextPtr& hideData,
                       std::function<void()> onComplete) override;

protected:
    void OnInitProperty(KavoFramWork::UIWindowProperty& property) override;
    void OnInit() override;
    void OnBeforeShow(const KavoFramWork::UIWindowContextPtr& showData) override;
    void OnAfterHide(const KavoFramWork::UIWindowContextPtr& hideData) override;
    void OnClickBgMask() override { CloseAnimated(); }
    void OnAndroidBackDown() override { Hide(); }

private:
    void ApplyLayout(const GridLayout& layout, float bannerHeight);
    MultiSelectItem* TakeItem();
    void ReleaseItems();
    void OnTicked(int id, bool ticked);
    void RefreshLabel();

    Engine::Ref<Engine::RectTransform> rect_root;
    Engine::Ref<Engine::RectTransform> rect_contentRoot;
    Engine::Ref<Engine::RectTransform> rect_sendBtn;
    Engine::Ref<Engine::RectTransform> rect_closeImg;
    Engine::Ref<Engine::RectTransform> rect_mask;
    Engine::Ref<Engine::RectTransform> rect_banner;
    Engine::Ref<Engine::SceneObject> obj_spawnItem;
    Engine::Ref<Engine::Button> btn_close;
    Engine::Ref<Engine::Button> btn_send;
    Engine::Ref<Engine::ScrollRect> sr;
    Engine::Ref<Engine::CanvasGroup> cg;
    Engine::Ref<Engine::Text> txt_send_after;

    bool CloseUseAnimation = false;
    std::vector<Engine::Ref<MultiSelectItem>> list_multiItem;
    std::vector<Engine::Ref<MultiSelectItem>> m_Pool;
    std::shared_ptr<PanelMultiShowData> data;
    std::vector<int> list_selectItemId;
};

}  // namespace KestinGame::Pelko::UI
