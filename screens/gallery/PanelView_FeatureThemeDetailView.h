#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/picture/NetFeatureConfig.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/events/IPictureWindowAgent.h"
#include "framework/core/kernel/Subscription.h"
#include "framework/ui/BaseWindow.h"
#include "framework/ui/GridView.h"
#include "framework/ui/IWindowAnimation.h"
#include "screens/flow/FeatureUnlockComp.h"
#include "screens/flow/PopBaseComponent.h"
#include "screens/gallery/ClickLikeRoot.h"
#include "screens/gallery/FeatureTopPanel.h"
#include "screens/gallery/GalleryListItemData.h"

namespace PelkoParade::UI {

class FeaturePicListItem;

// The popup of one theme, sliding in from the right: the collapsing header ("Content/Header")
// with the like button, the gem counter ("Content/Top/Gems"), the grid of the theme's pictures
// ("Content/List") and, while the theme is locked, the unlock bar ("Content/Unlock"). The first
// picture of a gem-priced theme is free; the others of a locked theme lead to the price check and
// the unlock confirmation. "Content/Loading" shows while the theme's record is missing.
class PanelView_FeatureThemeDetailView final : public KavoFramWork::BaseWindow,
                                               public KavoFramWork::IWindowAnimation,
                                               public IPictureWindowAgent {
public:
    static constexpr const char* kLocationPicKey = "locationPic";
    static constexpr const char* kNeedMoreGemsKey = "Need more gems";
    static constexpr int kUnlockedBottomPadding = 50;
    static constexpr int kLockedBottomPadding = 360;

    // Shows the theme; null (nothing opens) for an empty id. Shown already, the window refills
    // for another theme.
    static PanelView_FeatureThemeDetailView* ShowView(bool ani, const std::string& featureId,
                                                      const std::string& locationPic);
    static const std::string& curFeatureId() { return s_curFeatureId; }
    static bool isSameData() { return s_isSameData; }

    Engine::RectTransform* GetPictureRectTransform(const std::string& picNameID) override;
    PicViewType GetPicViewType() const override { return PicViewType::FeatureDetail; }

    void OnPictureClick(const GalleryListItemData::PicPtr& picture, int index);
    void OnUnlockBtnClick();
    void OnGemPropClick();
    void OnLikeClick(bool liked);
    void ScrollToTop(std::function<void()> onFinish);
    void MoveToListItem(const std::string& picName);
    void RefreshVisible();
    int GetGemNum() const;

    const std::shared_ptr<const QD::NetFeatureConfig>& Config() const { return config; }
    GridView* grid() const { return mGridView.Get(); }
    FeatureTopPanel* header() const { return featureTopPanelComp.Get(); }
    FeatureUnlockComp* unlockBar() const { return unlockFeatureComp.Get(); }
    ClickLikeRoot* likeRoot() const { return m_likeRoot.Get(); }
    PopBaseComponent* gemProp() const { return m_gemProp.Get(); }
    Engine::SceneObject* loadingPanel() const { return m_loadingPanel.Get(); }

    void EnterAnimation(const KavoFramWork::UIWindowContextPtr&, std::function<void()> onComplete) override;
    void ExitAnimation(const KavoFramWork::UIWindowContextPtr&, std::function<void()> onComplete) override;

protected:
    void OnInitProperty(KavoFramWork::UIWindowProperty& property) override;
    void OnInit() override;
    void OnInitEnd() override;
    void OnBeforeShow(const KavoFramWork::UIWindowContextPtr& showData) override;
    void OnBeforeHide(const KavoFramWork::UIWindowContextPtr& hideData) override;
    void OnAfterHide(const KavoFramWork::UIWindowContextPtr& hideData) override;
    void OnAndroidBackDown() override { OnBackClick(); }

private:
    void InitGrid();
    void ShowTheme();
    void Fill();
    void RebuildGrid();
    void SetBottomPaddingByLock();
    void UpdateHeader();
    void LocatePicture();
    void PriceCheck();
    void Subscribe();
    void OnBackClick();
    bool IsActive() const { return GetSceneObject()->GetActiveInHierarchy(); }
    FeaturePicListItem* FindShownItem(const std::string& picName) const;

    static inline std::string s_curFeatureId;
    static inline bool s_isSameData = false;

    Engine::Ref<Engine::RectTransform> contentPanel;
    Engine::Ref<Engine::RectTransform> topPanel;
    Engine::Ref<PopBaseComponent> m_gemProp;
    Engine::Ref<ClickLikeRoot> m_likeRoot;
    Engine::Ref<FeatureTopPanel> featureTopPanelComp;
    Engine::Ref<Engine::SceneObject> listPanel;
    Engine::Ref<GridView> mGridView;
    Engine::Ref<Engine::SceneObject> m_loadingPanel;
    Engine::Ref<FeatureUnlockComp> unlockFeatureComp;
    Engine::Vector2 itemSize;
    std::string locationPic;
    std::shared_ptr<const QD::NetFeatureConfig> config;
    std::vector<KavoFramWork::Subscription> m_Subscriptions;
};

}  // namespace PelkoParade::UI
