/*
 * Shows the player's pictures of one kind in a grid and keeps the scroll position of each kind in
 * a static map. The bound data sets the page kind, then Rebuild turns the picture records into
 * rows, puts the saved position back and refreshes. Scrolling reports through OnValueChanged to
 * RememberPosition, which must stay silent during a rebuild or it would overwrite the position
 * about to be restored. Because the map is shared by all instances and keyed by kind, a recycled
 * page loses nothing.
 */
#include "screens/gallery/PaintedSinglePicList.h"

#include "data/manager/DataHelper.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/events/UIBridge.h"
#include "framework/ui/ScrollViewItemData.h"
#include "screens/flow/UIChild.h"
#include "screens/gallery/ListScrollHelper.h"
#include "screens/gallery/ListSizeHelper.h"
#include "screens/gallery/MyPaintListItem.h"
#include "screens/gallery/NewPaintedNoDataTipData.h"
#include "screens/gallery/NewPaintedWindow.h"
#include "screens/gallery/PictureItemClick.h"

namespace PelkoParade::UI {

using QD::DataHelper;

void PaintedSinglePicList::OnInit() {
    ScrollViewItem::OnInit();
    listAdapt = ListSizeHelper::GetListAdaptType();
    itemSize = ListSizeHelper::Get_Real_Item_Size(listAdapt);
    myScrollView = UIChild::Get<GridView>(*this, "List");
    NewPaintedWindow* panel = NewPaintedWindow::m_instance();
    if (panel != nullptr) {
        SetSize(panel->PageSize());
    }
    if (!myScrollView) {
        return;
    }
    myScrollView->Init();
    Engine::Ref<PaintedSinglePicList> self(this);
    // The grid keeps this callback, so it checks the Ref before touching the page. It is set
    // before padding and spacing, but RememberPosition ignores calls until a page kind is bound.
    myScrollView->OnValueChanged = [self](Engine::Vector2, Engine::Vector2) {
        if (self) {
            self->RememberPosition();
        }
    };
    const int side = static_cast<int>(ListSizeHelper::Get_Real_ListPadding_LR(listAdapt));
    myScrollView->SetPadding(
        {side, side, static_cast<int>(panel != nullptr ? panel->HeaderHeight() : 0.0f),
         static_cast<int>(NewPaintedWindow::BottomMenuHeight()) + NewPaintedWindow::kPageBottomExtra});
    myScrollView->SetSpace(ListSizeHelper::Get_Real_ListItem_Space(listAdapt));
    // The pad layout gets three cells across and every other layout two. The side padding, spacing
    // and cell size above come from the same listAdapt, so they must change together.
    myScrollView->straightCount = listAdapt == ListAdaptType::pad ? 3 : 2;
}

// Data that is not a PaintTagType clears the kind instead of keeping the last one. Rebuild then
// yields a blank grid: no pictures, no tip and no position saved or restored.
void PaintedSinglePicList::OnRefreshData(int index, const std::any& data) {
    ScrollViewItem::OnRefreshData(index, data);
    const auto* type = std::any_cast<PaintTagType>(&data);
    m_tagType = type != nullptr ? std::optional<PaintTagType>(*type) : std::nullopt;
    Rebuild();
}

void PaintedSinglePicList::OnActivate() {
    // Deleting a picture changes the number of rows, so the grid is rebuilt and not just redrawn.
    m_Subscriptions.push_back(KestinGame::GameResponse::Data::onDeletePicture.Subscribe(
        this, [this](const std::shared_ptr<KestinGame::DeletePictureArgs>&) {
            if (GetSceneObject()->GetActiveInHierarchy()) {
                Rebuild();
            }
        }));
    // While a picture is selected for deletion its name is not empty and the grid ignores the
    // player's touch; an empty name gives scrolling back.
    m_Subscriptions.push_back(KestinGame::UIBridge::onSelectPicDeleteChanged.Subscribe(
        this, [this](const std::shared_ptr<KestinGame::SelectPicDeleteChangedArgs>& args) {
            if (myScrollView && args) {
                myScrollView->SetAllowPlayerTouch(args->select_picName.empty());
            }
        }));
}

void PaintedSinglePicList::OnRecycle() {
    if (myScrollView) {
        myScrollView->ClearImmediately();
    }
    m_Subscriptions.clear();
}

// Builds the entries without touching the grid and keeps the order of GetAllMyPics. Liked themes
// are not pictures, so that kind returns nothing, as does a page with no kind bound.
std::vector<std::shared_ptr<GalleryListItemData>> PaintedSinglePicList::GetPaintedTypeData() {
    std::vector<std::shared_ptr<GalleryListItemData>> entries;
    if (!m_tagType || *m_tagType == PaintTagType::favorite) {
        return entries;
    }
    // One event object is shared by every entry of this build, so a change made through one entry
    // is seen by the others.
    auto forShow = std::make_shared<ForShowEventData>(ForShowEventData{PicViewType::MyPaint, {}});
    Engine::Ref<PaintedSinglePicList> self(this);
    auto onClick = [self](const GalleryListItemData::PicPtr& picture, int index) {
        if (self) {
            self->OnItemClick(picture, index);
        }
    };
    const bool wantFinished = *m_tagType == PaintTagType::finished;
    // Records whose picture data cannot be found are skipped. One that is neither finished nor in
    // progress appears on neither page.
    for (const QD::MyPictureInfo& record : DataHelper::GetAllMyPics(false)) {
        GalleryListItemData::PicPtr picture =
            DataHelper::GetPicDataWithType(record.picNameID, QD::PicTypeInUI::baseType);
        // A picture finished at one size and in progress at another is listed on both pages.
        if (picture && (wantFinished ? record.isFinished : record.HasBoardInProgress())) {
            entries.push_back(std::make_shared<GalleryListItemData>(std::move(picture), itemSize, forShow,
                                                                    GalleryMixinType::normalPic, onClick));
        }
    }
    return entries;
}

std::vector<std::shared_ptr<GalleryListItemData>> PaintedSinglePicList::GetData() const {
    std::vector<std::shared_ptr<GalleryListItemData>> entries;
    for (int i = 0; myScrollView && i < myScrollView->DataCount(); ++i) {
        const auto* data =
            std::any_cast<std::shared_ptr<GalleryListItemData>>(&myScrollView->GetDataByIndex(i)->GetData());
        if (data != nullptr) {
            entries.push_back(*data);
        }
    }
    return entries;
}

// Replaces all rows while keeping the player's place. The steps depend on their order: copy the
// saved position, block recording, clear and refill, refresh, restore, then allow recording again.
void PaintedSinglePicList::Rebuild() {
    if (!myScrollView) {
        return;
    }
    // Held as a copy, so nothing that happens to the map during the rebuild can change the
    // position to restore.
    std::optional<LastScrollViewPosData> remembered;
    if (m_tagType) {
        if (auto found = s_listLastPos.find(*m_tagType); found != s_listLastPos.end()) {
            remembered = found->second;
        }
    }
    // Clearing and resetting the content can raise OnValueChanged. With this flag set
    // RememberPosition returns at once, so the jump to the top is not stored as the player's
    // position. A return added before the flag is lowered would stop recording for good.
    m_rebuilding = true;
    myScrollView->ClearImmediately();
    myScrollView->ResetContentAnchoredPosition();
    const auto entries = GetPaintedTypeData();
    for (const auto& entry : entries) {
        myScrollView->AddData(std::make_shared<KavoFramWork::ScrollViewItemData>(
            MyPaintListItem::kTemplateName, entry, itemSize));
    }
    if (entries.empty() && m_tagType) {
        auto tip = NewPaintedNoDataTipData::ForList(*myScrollView, *m_tagType);
        myScrollView->AddData(std::make_shared<KavoFramWork::ScrollViewItemData>(
            NewPaintedNoDataTipData::kTemplateName, tip, tip->size));
    }
    myScrollView->Refresh();
    // The rows must be laid out by the first Refresh before a position within the content has a
    // meaning; the second Refresh brings the cells in line with the new position. An empty page
    // skips this, yet its saved position stays in the map.
    if (remembered && !entries.empty()) {
        // Fewer pictures than when the position was taken: stay within the content.
        myScrollView->SetContentPosition(remembered->contentPos, true);
        myScrollView->Refresh();
    }
    m_rebuilding = false;
}

void PaintedSinglePicList::RememberPosition() {
    if (m_rebuilding || !m_tagType || !myScrollView || myScrollView->GetContent() == nullptr) {
        return;
    }
    // The index operator creates the record on the first scroll of a kind and later scrolls
    // overwrite it. Rebuild reads only contentPos from it.
    LastScrollViewPosData& record = s_listLastPos[*m_tagType];
    record.idx = myScrollView->GetFirstItemIndex();
    record.pos = myScrollView->GetFirstItemLeftTopPos();
    record.contentPos = myScrollView->GetContent()->GetAnchoredPosition();
}

void PaintedSinglePicList::OnItemClick(const GalleryListItemData::PicPtr& picture, int index) {
    // The release of the long press that offered a picture for deletion must not start it.
    if (!MyPaintListItem::SelectedName().empty()) {
        return;
    }
    PictureItemClick::Raise(picture, PicViewType::MyPaint, NewPaintedWindow::m_instance(), std::nullopt,
                            index);
}

void PaintedSinglePicList::RefrehsVisible() {
    if (myScrollView) {
        myScrollView->RefreshItem();
    }
}

void PaintedSinglePicList::ScrollToTop() {
    if (myScrollView) {
        ListScrollHelper::ScrollToTop(*myScrollView, nullptr);
    }
}

// A missing grid and an unknown picture both end as a negative index and leave the page where it
// is, so a non-negative index also proves that the grid exists. Movement is stopped first, or a
// running fling could carry the grid away from the target.
void PaintedSinglePicList::MoveToListItem(const std::string& picName) {
    const int index = myScrollView ? ListScrollHelper::FindPictureEntry(*myScrollView, picName) : -1;
    if (index >= 0) {
        myScrollView->StopMovement();
        myScrollView->ScrollToItemImmediately(index);
    }
}

// Returns null without a grid, so callers must check the result.
MyPaintListItem* PaintedSinglePicList::FindShownListItem(const std::string& picName) const {
    return myScrollView ? ListScrollHelper::FindShownCell<MyPaintListItem>(*myScrollView, picName) : nullptr;
}

}  // namespace PelkoParade::UI
