#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/kernel/Subscription.h"
#include "framework/ui/BaseWindow.h"
#include "framework/ui/IWindowAnimation.h"
#include "framework/ui/ScrollView.h"
#include "screens/gallery/GalleryFeatureItemData.h"
#include "screens/gallery/PullRefresh.h"

namespace PelkoParade::UI {

// The popup of every theme as a full-width card, sliding in from the right: a top bar
// ("Content/Top", title "Title", close button "Close"), the list ("Content/List") with its pull
// companion, and "Content/Loading" while no theme is known. Dragging past the end loads the next
// page of themes; a card opens the theme's detail.
class PanelView_FeatureListView final : public KavoFramWork::BaseWindow,
                                        public KavoFramWork::IWindowAnimation {
public:
    static constexpr const char* kCardTemplate = "FeatureListItem";
    static constexpr const char* kEndTipTemplate = "EndFeatureTipPanel";
    static constexpr const char* kInsertLoadingTemplate = "GalleryInsertLoading";
    static constexpr const char* kDefaultTitleKey = "Collections";

    static void ShowView(bool ani);

    void HideView() { Hide(true); }
    void RefreshVisible();
    void SetPullRefreshEnable(bool enable);
    // The next page: nothing while loading or at the end. Always false for the pull companion.
    bool LoadNextPage();
    void OnCardClick(const GalleryFeatureItemData::ConfigPtr& config);
    KavoFramWork::ScrollView* list() const { return myScrollView.Get(); }
    PullRefresh* pullRefresh() const { return m_pullRefresh.Get(); }
    Engine::SceneObject* loadingPanel() const { return m_loadingPanel.Get(); }
    Engine::Text* title() const { return m_title.Get(); }

    void EnterAnimation(const KavoFramWork::UIWindowContextPtr&, std::function<void()> onComplete) override;
    void ExitAnimation(const KavoFramWork::UIWindowContextPtr&, std::function<void()> onComplete) override;

protected:
    void OnInitProperty(KavoFramWork::UIWindowProperty& property) override;
    void OnInit() override;
    // The safe area is measured once the window is laid out.
    void OnInitEnd() override;
    void OnBeforeShow(const KavoFramWork::UIWindowContextPtr& showData) override;
    void OnBeforeHide(const KavoFramWork::UIWindowContextPtr& hideData) override;
    void OnAfterHide(const KavoFramWork::UIWindowContextPtr& hideData) override;
    void OnAndroidBackDown() override { OnCloseClick(); }

private:
    void Layout();
    void Rebuild();
    std::vector<std::shared_ptr<GalleryFeatureItemData>> GetCards();
    void LoadFirstPage();
    bool LastIsLoadingRow() const;
    void OnCloseClick();

    Engine::Ref<Engine::RectTransform> content;
    Engine::Ref<Engine::RectTransform> topPanel;
    Engine::Ref<Engine::Text> m_title;
    Engine::Ref<Engine::SceneObject> m_loadingPanel;
    Engine::Ref<KavoFramWork::ScrollView> myScrollView;
    Engine::Ref<PullRefresh> m_pullRefresh;
    Engine::Vector2 cardSize;
    KavoFramWork::Subscription m_PageLoaded;
    KavoFramWork::Subscription m_FeatureState;
};

}  // namespace PelkoParade::UI
