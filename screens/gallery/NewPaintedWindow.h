#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/events/IPictureWindowAgent.h"
#include "framework/ui/PageView.h"
#include "screens/gallery/IGameMainPanel.h"
#include "screens/gallery/PaintTagType.h"
#include "screens/gallery/PaintedTagComp.h"

namespace PelkoParade::UI {

// The page behind the "My Puzzles" tab: a header ("Header", settings button "Header/Settings",
// tabs in "Header/Tabs") over three pages side by side in a page view ("Pages"): unfinished
// pictures, finished pictures and liked themes. A tab or a swipe changes the page.
class NewPaintedWindow final : public Engine::Behaviour, public IGameMainPanel, public IPictureWindowAgent {
public:
    static constexpr float kNotchHeaderGrowth = 88.0f;
    static constexpr int kPageBottomExtra = 15;
    static constexpr PaintTagType allPaintedTagTypes[] = {PaintTagType::notFinish, PaintTagType::finished,
                                                          PaintTagType::favorite};

    static NewPaintedWindow* m_instance() { return s_instance.Get(); }
    // The main window's bottom navigation height; 0 without a main window.
    static float BottomMenuHeight();

    void PanelInit() override { s_instance = this; }
    void OnPanelInitEnd() override;
    void OnBeforeShow() override;
    void OnAfterShow() override {}
    void OnBeforeHide() override {}
    void OnAfterHide() override {}
    void SetToTop() override;
    GameMainWindowNavigateType GetGameMainPanelType() const override {
        return GameMainWindowNavigateType::Mine;
    }
    Engine::SceneObject* GetPanelObject() override { return GetSceneObject(); }

    Engine::RectTransform* GetPictureRectTransform(const std::string& picNameID) override;
    PicViewType GetPicViewType() const override { return PicViewType::MyPaint; }

    void ScrollToOneTagType(PaintTagType type, bool animate);
    void OnClickCatalog(PaintTagType type) { ScrollToOneTagType(type, true); }
    void SetUIToLastStatus() { ScrollToOneTagType(curType, false); }
    PaintTagType GetCurTagType() const { return curType; }
    float HeaderHeight() const;
    Engine::Vector2 PageSize() const;
    KavoFramWork::PageView* pages() const { return multPageList.Get(); }
    const std::vector<Engine::Ref<PaintedTagComp>>& tabs() const { return catalogTagList; }

private:
    void InitTabs();
    void SelectTabs();
    void OpenSettings();
    void OnBeginScroll(KavoFramWork::ScrollViewItem* target);

    static inline Engine::Ref<NewPaintedWindow> s_instance;
    Engine::Ref<Engine::RectTransform> topPanel;
    Engine::Ref<Engine::RectTransform> catalogTagRoot;
    std::vector<Engine::Ref<PaintedTagComp>> catalogTagList;
    Engine::Ref<KavoFramWork::PageView> multPageList;
    PaintTagType curType = PaintTagType::notFinish;
    bool m_IsDirty = true;
};

}  // namespace PelkoParade::UI
