/*
 * Builds a cell for each usable banner record and keeps two lists: the cells built, and those now
 * shown, in their order. Showing or hiding a cell updates the shown list, the carousel's targets
 * and the lights together, so that an index means the same cell in all three. SetTemplates has to
 * come before InitBanners, since a record without a template gets no cell. UpdateBannerStatus can
 * run again at any later time to decide anew which picture and daily banners are shown.
 */
#include "screens/gallery/TopBanner.h"

#include <algorithm>

#include "data/manager/DataHelper.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "framework/ui/GameHelper.h"
#include "screens/flow/UIChild.h"
#include "screens/gallery/ListSizeHelper.h"

namespace PelkoParade::UI {

void TopBanner::OnInit() {
    topSr = UIChild::Get<GalleryWindowBannersSr>(*this, "Banners");
    allBannersRoot = UIChild::Get<Engine::RectTransform>(*this, "Banners/Root");
    loadingObj = UIChild::OptionalObject(*this, "Loading");
    bannerLight = UIChild::Optional<TopBannerLight>(*this, "Lights");
    if (topSr) {
        // The carousel stores this callback, so it tests a reference to the banner on each call.
        Engine::Ref<TopBanner> self(this);
        topSr->onChoosingIndexChanged = [self](int index) {
            if (TopBanner* banner = self.Get()) {
                banner->SetLightsByChoosingIndex(index);
            }
        };
    }
}

// Takes effect at the next build; cells already there are not replaced.
void TopBanner::SetTemplates(const Engine::Template* normal, const Engine::Template* daily) {
    normalBannerTemplate = normal;
    dailyBannerTemplate = daily;
}

void TopBanner::SetupTopView() {
    ListAdaptType adapt = KavoFramWork::GameHelper::IsPad() ? ListAdaptType::pad : ListAdaptType::normal;
    if (!allBannersRoot || !topSr) {
        return;
    }
    allBannersRoot->SetLocalScale({1.0f, 1.0f, 1.0f});
    Engine::RectTransform* loading =
        loadingObj ? static_cast<Engine::RectTransform*>(loadingObj->GetTransform()) : nullptr;
    // The loading object, when there is one, gives the cell size; otherwise the root's own rect
    // does.
    Engine::Rect cell = loading ? loading->GetRect() : allBannersRoot->GetRect();
    // The cell is widened by the side padding: a padding of 40 and a width of 900 give 940.
    topSr->Init({KavoFramWork::GameHelper::GetCanvasSize().x, allBannersRoot->GetRect().height},
                {ListSizeHelper::Get_Real_ListPadding_LR(adapt) + cell.width, cell.height});
    if (Engine::RectTransform* own = rectTransform()) {
        // The scale was set to 1 above, so a root 500 high makes this component 600 high.
        own->SetSizeDelta({own->GetSizeDelta().x,
                           allBannersRoot->GetRect().height * allBannersRoot->GetLocalScale().y + 100.0f});
    }
}

void TopBanner::InitBanners() {
    std::vector<std::shared_ptr<const QD::NetBannerConfig>> records = QD::DataHelper::GetNetBannerConfigs();
    // With no records the method stops here, and cells from an earlier build stay as they are.
    if (records.empty()) {
        if (loadingObj) {
            loadingObj->SetActive(true);
        }
        Engine::Log::Warning("TopBanner: no banner records");
        return;
    }
    if (loadingObj) {
        loadingObj->SetActive(false);
    }
    if (topSr) {
        topSr->ResetTimer();
    }
    InitBannersByConfig(records);
    if (topSr) {
        SetLightsByChoosingIndex(topSr->choosingIndex());
    }
}

void TopBanner::InitBannersByConfig(const std::vector<ConfigPtr>& records) {
    if (records.empty()) {
        return;
    }
    for (Engine::Ref<BannerBaseItem>& cell : allBannersItems) {
        if (cell) {
            Engine::Object::Destroy(cell->GetSceneObject());
        }
    }
    // Both lists are emptied together, as the shown one refers to the same cells that were just
    // destroyed.
    allBannersItems.clear();
    curShowingBannerItems.clear();
    for (const ConfigPtr& record : records) {
        const Engine::Template* cellTemplate =
            !record ? nullptr
                    : (record->bannerType() == QD::NetBannerType::daily ? dailyBannerTemplate
                                                                        : normalBannerTemplate);
        Engine::SceneObject* copy =
            cellTemplate
                ? cellTemplate->Instantiate(allBannersRoot ? allBannersRoot->GetSceneObject() : nullptr)
                : nullptr;
        BannerBaseItem* cell = copy ? copy->GetComponent<BannerBaseItem>() : nullptr;
        // A null record, a missing template or a copy without a BannerBaseItem is skipped without
        // ending the build.
        if (cell == nullptr) {
            continue;
        }
        cell->Init();
        // The order is the number of cells built so far, not the record's position: if the second
        // of three records is skipped, the others get 0 and 1.
        cell->SetItem(record, static_cast<int>(allBannersItems.size()));
        allBannersItems.emplace_back(cell);
        curShowingBannerItems.emplace_back(cell);
    }
    if (topSr) {
        // The carousel first gets all cells; UpdateBannerStatus then takes out those that should
        // not show, which works because HideBanner acts only on cells listed as shown.
        topSr->SetMoveTars(curShowingBannerItems);
    }
    SetUpLightsByCount(static_cast<int>(curShowingBannerItems.size()));
    UpdateBannerStatus();
}

void TopBanner::UpdateBannerStatus() {
    CheckToShowOrHidePictureBanners();
    CheckToShowOrHideDailyBanners();
}

void TopBanner::CheckToShowOrHidePictureBanners() {
    for (BannerBaseItem* cell : GetBanenrsWithType(QD::NetBannerType::picture)) {
        std::string picName =
            BannerBaseItem::ParseActionStr(cell->config()->action()).value_or(std::string());
        if (QD::DataHelper::GetGenericPicData(picName)) {
            // Does nothing for a cell already shown, so repeated updates do not insert it twice.
            ShowBanner(cell, false);
        } else {
            HideBanner(cell);
        }
    }
}

void TopBanner::CheckToShowOrHideDailyBanners() {
    for (BannerBaseItem* cell : GetBanenrsWithType(QD::NetBannerType::daily)) {
        if (BannerBaseItem::TodaysDailyPicture()) {
            ShowBanner(cell, false);
            // Runs also when ShowBanner returned early, so a daily cell that stayed visible is set
            // up again on each update.
            cell->SetItem(cell->config(), cell->order());
        } else {
            HideBanner(cell);
        }
    }
}

bool TopBanner::IsShown(const BannerBaseItem* cell) const {
    return std::any_of(curShowingBannerItems.begin(), curShowingBannerItems.end(),
                       [cell](const Engine::Ref<BannerBaseItem>& shown) { return shown.Get() == cell; });
}

bool TopBanner::IsBuilt(const BannerBaseItem* cell) const {
    return std::any_of(allBannersItems.begin(), allBannersItems.end(),
                       [cell](const Engine::Ref<BannerBaseItem>& built) { return built.Get() == cell; });
}

void TopBanner::HideBanner(BannerBaseItem* cell) {
    if (cell == nullptr || !IsBuilt(cell) || !IsShown(cell)) {
        return;
    }
    // The cell leaves only the shown list. allBannersItems keeps it with its order, so ShowBanner
    // can bring it back to its place.
    std::erase_if(curShowingBannerItems,
                  [cell](const Engine::Ref<BannerBaseItem>& shown) { return shown.Get() == cell; });
    cell->GetSceneObject()->SetActive(false);
    if (topSr) {
        topSr->RemoveTar(cell);
        topSr->ResetTimer();
        topSr->ResetState();
    }
    SetUpLightsByCount(static_cast<int>(curShowingBannerItems.size()));
}

void TopBanner::ShowBanner(BannerBaseItem* cell, bool location) {
    if (cell == nullptr || !IsBuilt(cell) || IsShown(cell)) {
        return;
    }
    cell->Show(true);
    // Taken before the insertion, because the index may name another cell afterwards: with A and C
    // shown and index 1 chosen, inserting B at 1 makes index 1 mean B instead of C.
    BannerBaseItem* previous = topSr ? topSr->GetItemByIndex(topSr->choosingIndex()) : nullptr;
    int position = GetInsertPos(cell->order());
    curShowingBannerItems.insert(curShowingBannerItems.begin() + position, Engine::Ref<BannerBaseItem>(cell));
    if (topSr) {
        topSr->InsertTar(position, cell);
        // The new cell is chosen on request or when nothing was chosen before; otherwise the
        // carousel is handed the cell that was chosen.
        if (location || previous == nullptr) {
            topSr->SetChooseBanner(cell);
        } else {
            topSr->SetChooseLastShowBanner(previous);
        }
    }
    SetUpLightsByCount(static_cast<int>(curShowingBannerItems.size()));
}

void TopBanner::LocationToBanner(BannerBaseItem* cell) {
    if (topSr && IsBuilt(cell) && IsShown(cell)) {
        topSr->SetChooseBanner(cell);
    }
}

// Relies on the shown list being sorted by order, which the build and each insertion keep. With
// orders 0, 2 and 3 shown, order 1 goes to position 1 and order 5 to the end, position 3.
int TopBanner::GetInsertPos(int order) const {
    for (std::size_t i = 0; i < curShowingBannerItems.size(); ++i) {
        if (curShowingBannerItems[i] && curShowingBannerItems[i]->order() > order) {
            return static_cast<int>(i);
        }
    }
    return static_cast<int>(curShowingBannerItems.size());
}

void TopBanner::SetLightsByChoosingIndex(int index) {
    if (bannerLight) {
        bannerLight->SetLightSelect(index);
    }
}

void TopBanner::SetUpLightsByCount(int count) {
    if (bannerLight) {
        bannerLight->SetLightCount(count);
    }
    // The selection is set again after the count, as the chosen index may have moved along with
    // the cells.
    if (topSr) {
        SetLightsByChoosingIndex(topSr->choosingIndex());
    }
}

// Goes through the built cells, hidden ones included, so that a hidden banner can be found and
// shown again. The pointers hold only until the next build.
std::vector<BannerBaseItem*> TopBanner::GetBanenrsWithType(QD::NetBannerType type) const {
    std::vector<BannerBaseItem*> cells;
    for (const Engine::Ref<BannerBaseItem>& cell : allBannersItems) {
        if (cell && cell->config() && cell->config()->bannerType() == type) {
            cells.push_back(cell.Get());
        }
    }
    return cells;
}

// The index is a place among the shown cells, not an order: with order 0 hidden, index 0 gives the
// next shown cell.
BannerBaseItem* TopBanner::GetBannerItemByIndex(int index) const {
    return index >= 0 && index < static_cast<int>(curShowingBannerItems.size())
               ? curShowingBannerItems[static_cast<std::size_t>(index)].Get()
               : nullptr;
}

void TopBanner::OnBeforeShow() {
    BaseUIComponent::OnBeforeShow();
    // Hidden cells are refreshed too, not just the shown ones.
    for (Engine::Ref<BannerBaseItem>& cell : allBannersItems) {
        if (cell) {
            cell->RefreshLoadedPicture();
        }
    }
}

}  // namespace PelkoParade::UI
