#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/core/kernel/Subscription.h"
#include "framework/ui/ScrollView.h"
#include "framework/ui/ScrollViewItem.h"
#include "screens/gallery/GalleryFeatureItemData.h"

namespace PelkoParade::UI {

// The liked-themes page of My Puzzles: the list ("List") of the liked themes' cards in the order
// they were liked, or the empty tip. A card opens the theme's detail.
class PaintedFeatureList final : public KavoFramWork::ScrollViewItem {
public:
    static constexpr const char* kTemplateName = "PaintedFeatureList";
    static constexpr const char* kCardTemplate = "FeatureListItem";

    void Rebuild();
    void RefrehsVisible();
    void ScrollToTop();
    void OnThemeClick(const GalleryFeatureItemData::ConfigPtr& config);
    std::vector<std::shared_ptr<GalleryFeatureItemData>> GetData() const;
    KavoFramWork::ScrollView* list() const { return myScrollView.Get(); }

protected:
    void OnInit() override;
    void OnRefreshData(int index, const std::any& data) override;
    void OnRefresh() override { Rebuild(); }
    void OnActivate() override;
    void OnRecycle() override;

private:
    Engine::Ref<KavoFramWork::ScrollView> myScrollView;
    Engine::Vector2 itemSize;
    std::vector<KavoFramWork::Subscription> m_Subscriptions;
};

}  // namespace PelkoParade::UI
