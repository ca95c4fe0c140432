#pragma once

#include <memory>
#include <vector>

#include "data/globals/PictureClass.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/events/IPictureWindowAgent.h"
#include "framework/core/kernel/Subscription.h"
#include "screens/flow/PopBaseComponent.h"
#include "screens/gallery/GallerySinglePicList.h"
#include "screens/gallery/IGameMainPanel.h"
#include "screens/gallery/TopBanner.h"

namespace PelkoParade::UI {

// The page behind the "Library" tab: a header ("Header") with the gem counter ("Header/Gems") and
// the top banner area ("TopBanner", optional) over the gallery list of the mixed "All" class ("Gallery"). It
// rebuilds its list when a page of class 0 arrives and on a new day (at once while visible, else at its next
// show), redraws the visible cells when a picture is unlocked and keeps the counter in step with the shown
// gems.
class NewGalleryWindow final : public Engine::Behaviour, public IGameMainPanel, public IPictureWindowAgent {
public:
    static constexpr float kNotchHeaderGrowth = 88.0f;

    // The page of the run; the gallery list hands it on as the window of a picture tap.
    static NewGalleryWindow* m_instance() { return s_instance.Get(); }

    void PanelInit() override;
    void OnPanelInitEnd() override;
    void OnBeforeShow() override;
    void OnAfterShow() override {}
    void OnBeforeHide() override {}
    void OnAfterHide() override;
    void SetToTop() override;
    GameMainWindowNavigateType GetGameMainPanelType() const override {
        return GameMainWindowNavigateType::Gallery;
    }
    Engine::SceneObject* GetPanelObject() override { return GetSceneObject(); }

    Engine::RectTransform* GetPictureRectTransform(const std::string& picNameID) override;
    PicViewType GetPicViewType() const override { return PicViewType::Gallery; }

    float GetListTopPadding() const;
    void RefreshMagicNum();
    void MarkDirty();
    // Rebuilds the list when dirty, else redraws the visible cells.
    void RerfreshAllUI();
    // The toast when today's ad-for-gems allowance is used up.
    void OnGemPropClick();
    GallerySinglePicList* singlePicList() const { return m_singlePicList.Get(); }
    PopBaseComponent* gemProp() const { return m_gemProp.Get(); }
    bool IsDirty() const { return m_IsDirty; }
    TopBanner* topBanner() const { return m_topBanner.Get(); }

protected:
    // Keeps the top banner with the list: it scrolls up with it and stays put past its top.
    void Update() override;

private:
    // The shown cell of the picture, or null.
    GalleryMainListItem* GetShownListPictureItem(const std::string& picName) const;
    void AdaptHeader();

    static inline Engine::Ref<NewGalleryWindow> s_instance;
    Engine::Ref<Engine::RectTransform> topRect;
    Engine::Ref<PopBaseComponent> m_gemProp;
    Engine::Ref<GallerySinglePicList> m_singlePicList;
    Engine::Ref<TopBanner> m_topBanner;
    bool m_IsDirty = true;
    QD::PictureClass allClasInfo{QD::GlobalConst::kPicClassId_All, "All"};
    bool m_haveAdapt = false;
    std::vector<KavoFramWork::Subscription> m_Subscriptions;
};

}  // namespace PelkoParade::UI
