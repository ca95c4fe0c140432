/*
 * Fills one page of My Puzzles with the cards of liked themes. OnInit sizes the page and its inner
 * list from the window that holds it, so that window should already be registered by then. Rebuild
 * is the one place where rows are made, reached from a data bind, a refresh or a change of
 * favourites, and GetData reads the cards back from the list, so no second copy has to be kept in
 * step. Subscriptions live from OnActivate to OnRecycle.
 */
#include "screens/gallery/PaintedFeatureList.h"

#include "data/manager/DataHelper.h"
#include "engine/input/Input.h"
#include "framework/core/events/GameResponse.h"
#include "framework/ui/ScrollViewItemData.h"
#include "screens/flow/UIChild.h"
#include "screens/gallery/ListScrollHelper.h"
#include "screens/gallery/ListSizeHelper.h"
#include "screens/gallery/NewPaintedNoDataTipData.h"
#include "screens/gallery/NewPaintedWindow.h"
#include "screens/gallery/PanelView_FeatureThemeDetailView.h"

namespace PelkoParade::UI {

using KestinGame::GameResponse;
using QD::DataHelper;

void PaintedFeatureList::OnInit() {
    ScrollViewItem::OnInit();
    itemSize = ListSizeHelper::Get_Real_FeatureItem_Size();
    myScrollView = UIChild::Get<KavoFramWork::ScrollView>(*this, "List");
    NewPaintedWindow* panel = NewPaintedWindow::m_instance();
    if (panel != nullptr) {
        SetSize(panel->PageSize());
    }
    if (!myScrollView) {
        return;
    }
    myScrollView->Init();
    const int side = static_cast<int>(ListSizeHelper::Get_Real_ListPadding_LR(ListAdaptType::normal));
    // Padding, not position, keeps the first card below the header and the last one above the
    // bottom navigation. The casts drop fractions, so a header of 120.7 pads by 120. Without a
    // window the top padding is 0.
    myScrollView->SetPadding(
        {side, side, static_cast<int>(panel != nullptr ? panel->HeaderHeight() : 0.0f),
         static_cast<int>(NewPaintedWindow::BottomMenuHeight()) + NewPaintedWindow::kPageBottomExtra});
    myScrollView->SetSpace(ListSizeHelper::Get_Real_ListItem_Space(ListAdaptType::normal));
}

void PaintedFeatureList::OnRefreshData(int index, const std::any& data) {
    ScrollViewItem::OnRefreshData(index, data);
    Rebuild();
}

// A favourite change alters which rows exist, so it needs a full Rebuild. A deleted picture or a
// changed theme state leaves the set of cards alone, so redrawing the existing items is enough.
// While the page is inactive in the hierarchy, these events are ignored.
void PaintedFeatureList::OnActivate() {
    const auto refreshShown = [this] {
        if (GetSceneObject()->GetActiveInHierarchy()) {
            RefrehsVisible();
        }
    };
    m_Subscriptions.push_back(GameResponse::Data::onFavouriteFeatureStatusChanged.Subscribe(
        this, [this](const std::shared_ptr<KestinGame::FavouriteFeatureStatusChanged>&) {
            if (GetSceneObject()->GetActiveInHierarchy()) {
                Rebuild();
            }
        }));
    m_Subscriptions.push_back(GameResponse::Data::onDeletePicture.Subscribe(
        this, [refreshShown](const std::shared_ptr<KestinGame::DeletePictureArgs>&) { refreshShown(); }));
    m_Subscriptions.push_back(GameResponse::Data::onFeatureStateChanged.Subscribe(
        this,
        [refreshShown](const std::shared_ptr<KestinGame::FeatureStateChangedArgs>&) { refreshShown(); }));
}

// OnActivate only appends to the subscriptions, so without the clear here a page that is used
// again would handle each event twice.
void PaintedFeatureList::OnRecycle() {
    if (myScrollView) {
        myScrollView->ClearImmediately();
    }
    m_Subscriptions.clear();
}

void PaintedFeatureList::Rebuild() {
    if (!myScrollView) {
        return;
    }
    myScrollView->ClearImmediately();
    // The callback sits in shared card data that may outlive this page, so it tests the Ref before
    // use and does not capture a raw this.
    Engine::Ref<PaintedFeatureList> self(this);
    bool any = false;
    for (const std::string& featureId : DataHelper::GetAllMyFavouriteFeatures()) {
        GalleryFeatureItemData::ConfigPtr config =
            featureId.empty() ? nullptr : DataHelper::GetNetFeatureConfig(featureId);
        if (!config) {
            continue;
        }
        auto card = std::make_shared<GalleryFeatureItemData>();
        card->config = std::move(config);
        card->itemSize = itemSize;
        card->adaptType = ListAdaptType::normal;
        card->itemClickHandle = [self](const GalleryFeatureItemData::ConfigPtr& tapped) {
            if (self) {
                self->OnThemeClick(tapped);
            }
        };
        myScrollView->AddData(
            std::make_shared<KavoFramWork::ScrollViewItemData>(kCardTemplate, card, itemSize));
        any = true;
    }
    // The tip depends on the cards made, not on the ids stored: three liked ids of which none has
    // a config still show the tip.
    if (!any) {
        auto tip = NewPaintedNoDataTipData::ForList(*myScrollView, PaintTagType::favorite);
        myScrollView->AddData(std::make_shared<KavoFramWork::ScrollViewItemData>(
            NewPaintedNoDataTipData::kTemplateName, tip, tip->size));
    }
    myScrollView->Refresh();
}

std::vector<std::shared_ptr<GalleryFeatureItemData>> PaintedFeatureList::GetData() const {
    std::vector<std::shared_ptr<GalleryFeatureItemData>> cards;
    for (int i = 0; myScrollView && i < myScrollView->DataCount(); ++i) {
        // The pointer form of any_cast gives null on another type instead of throwing, which is
        // how the tip row is left out of the result.
        const auto* data = std::any_cast<std::shared_ptr<GalleryFeatureItemData>>(
            &myScrollView->GetDataByIndex(i)->GetData());
        if (data != nullptr) {
            cards.push_back(*data);
        }
    }
    return cards;
}

void PaintedFeatureList::OnThemeClick(const GalleryFeatureItemData::ConfigPtr& config) {
    // The order matters: a null config or a second finger ends the test before
    // CheckAndSetClickGolalCD is called, so such a tap cannot use up the click allowance.
    if (!config || Engine::Input::GetTouchCount() > 1 || !DataHelper::CheckAndSetClickGolalCD()) {
        return;
    }
    PanelView_FeatureThemeDetailView::ShowView(true, config->featureId, {});
}

void PaintedFeatureList::RefrehsVisible() {
    if (myScrollView) {
        myScrollView->RefreshItem();
    }
}

void PaintedFeatureList::ScrollToTop() {
    if (myScrollView) {
        ListScrollHelper::ScrollToTop(*myScrollView, nullptr);
    }
}

}  // namespace PelkoParade::UI
