#pragma once

#include <memory>
#include <vector>

#include "data/content/NetBannerConfig.h"
#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "framework/ui/BaseUIComponent.h"
#include "screens/gallery/BannerBaseItem.h"
#include "screens/gallery/GalleryWindowBannersSr.h"
#include "screens/gallery/TopBannerLight.h"

namespace PelkoParade::UI {

// The banner area at the head of the gallery tab: one cell per banner record in the carousel
// ("Banners", cells under "Banners/Root"), the page dots ("Lights") and the loading look shown
// while there is no record ("Loading"). Picture and daily banners hide while their picture is
// unknown. Main thread only.
class TopBanner final : public Game::UI::BaseUIComponent {
public:
    using ConfigPtr = BannerBaseItem::ConfigPtr;

    // Sizes the carousel from the loading look and the canvas.
    void SetupTopView();
    // Builds the cells of the data's banner records (logged and the loading look when none).
    void InitBanners();
    // Builds one cell per record from the normal or the daily cell template.
    void InitBannersByConfig(const std::vector<ConfigPtr>& records);
    void CheckToShowOrHidePictureBanners();
    void CheckToShowOrHideDailyBanners();
    void UpdateBannerStatus();
    void ShowBanner(BannerBaseItem* cell, bool location);
    void HideBanner(BannerBaseItem* cell);
    void LocationToBanner(BannerBaseItem* cell);
    void SetLightsByChoosingIndex(int index);
    void SetUpLightsByCount(int count);
    std::vector<BannerBaseItem*> GetBanenrsWithType(QD::NetBannerType type) const;
    BannerBaseItem* GetBannerItemByIndex(int index) const;
    // Where a cell of that order goes among the shown ones: before the first of a greater order.
    int GetInsertPos(int order) const;
    // The cell templates (the gallery tab's template names them).
    void SetTemplates(const Engine::Template* normal, const Engine::Template* daily);

    GalleryWindowBannersSr* carousel() const { return topSr.Get(); }
    TopBannerLight* lights() const { return bannerLight.Get(); }
    const std::vector<Engine::Ref<BannerBaseItem>>& shownCells() const { return curShowingBannerItems; }

protected:
    void OnInit() override;
    void OnBeforeShow() override;

private:
    bool IsShown(const BannerBaseItem* cell) const;
    bool IsBuilt(const BannerBaseItem* cell) const;

    Engine::Ref<GalleryWindowBannersSr> topSr;
    Engine::Ref<Engine::RectTransform> allBannersRoot;
    Engine::Ref<Engine::SceneObject> loadingObj;
    const Engine::Template* normalBannerTemplate = nullptr;
    const Engine::Template* dailyBannerTemplate = nullptr;
    Engine::Ref<TopBannerLight> bannerLight;
    std::vector<Engine::Ref<BannerBaseItem>> allBannersItems;
    std::vector<Engine::Ref<BannerBaseItem>> curShowingBannerItems;
};

}  // namespace PelkoParade::UI
