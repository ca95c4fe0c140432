/*
 * Turns the data layer's entries for one picture class into rows of a scroll view and asks the
 * loader for further pages. RefreshSubList is the centre: it clears the view, lets BuildData
 * collect pictures and themes, then adds the closing or placeholder rows and decides whether
 * pulling is allowed. Pulling past the end leads through __DoPullUpLoad to the next request.
 * InitList must run first, and SetClassData before a refresh, since without a class the id is -1
 * and the name is empty.
 */
#include "screens/gallery/GallerySinglePicList.h"

#include <cmath>

#include "data/manager/DataHelper.h"
#include "data/net/ContentServerState.h"
#include "data/net/NetConfigDataLoadHelper.h"
#include "engine/input/Input.h"
#include "framework/ui/GalleryScrollViewItemData.h"
#include "screens/flow/UIChild.h"
#include "screens/gallery/GalleryFeatureListItem.h"
#include "screens/gallery/GalleryNetTipItem.h"
#include "screens/gallery/ListScrollHelper.h"
#include "screens/gallery/ListSizeHelper.h"
#include "screens/gallery/PanelView_FeatureThemeDetailView.h"
#include "screens/gallery/PictureItemClick.h"

namespace PelkoParade::UI {

using KavoFramWork::GalleryScrollViewItemData;
using MixinItemType = GalleryListMixinItem::GalleryMixinItemType;
using QD::DataHelper;
using QD::NetConfigDataLoadHelper;

void GallerySinglePicList::InitList(ListType type, float topPadding, float bottomPadding) {
    m_listType = type;
    // The adapt type comes first because both cell sizes depend on it, and SetScrollPadding reads
    // it again together with m_itemSize.
    m_listAdapt = ListSizeHelper::GetListAdaptType();
    m_itemSize = ListSizeHelper::Get_Real_Item_Size(m_listAdapt);
    m_featureItemSize = ListSizeHelper::Get_Real_Gallery_Feature_Item_Size(m_listAdapt);
    myScrollView = UIChild::Get<GalleryScrollView>(*this, "List");
    if (!myScrollView) {
        return;
    }
    myScrollView->Init();
    SetScrollPadding(topPadding, bottomPadding);
    m_pullRefresh = UIChild::Get<PullRefresh>(*this, "List");
    if (m_pullRefresh) {
        m_pullRefresh->Init();
        Engine::Ref<GallerySinglePicList> self(this);
        m_pullRefresh->SetPageLoadAction([self] {
            // An empty reference turns the pull into a no-op.
            if (self) {
                self->__DoPullUpLoad();
            }
        });
    }
}

void GallerySinglePicList::SetScrollPadding(float topPadding, float bottomPadding) {
    if (!myScrollView) {
        return;
    }
    myScrollView->SetBaseItemSize(m_itemSize);
    const int side = static_cast<int>(ListSizeHelper::Get_Real_ListPadding_LR(m_listAdapt));
    // The casts drop fractions before the extra is added: a bottom padding of 100.7 becomes 100 +
    // 30 = 130.
    myScrollView->SetPadding(
        {side, side, static_cast<int>(topPadding), static_cast<int>(bottomPadding) + kBottomPaddingExtra});
    myScrollView->SetSpace(ListSizeHelper::Get_Real_ListItem_Space(m_listAdapt));
}

void GallerySinglePicList::SetPullRefreshEnable(bool enable) {
    if (m_pullRefresh) {
        m_pullRefresh->SetEnabled(enable);
    }
}

bool GallerySinglePicList::DataIsLoading() const {
    return DataHelper::IsCategoryDataLoading(classId());
}

bool GallerySinglePicList::DataIsEnd() const {
    return DataHelper::IsCategoryDataEnd(classId());
}

PicViewType GallerySinglePicList::ViewType() const {
    return m_listType == ListType::all ? PicViewType::Gallery : PicViewType::Category;
}

// A null picture is allowed and makes a placeholder cell. The tap handler goes through the list,
// so the class and window are those set at the time of the tap, not when the cell was made.
std::shared_ptr<GalleryListItemData> GallerySinglePicList::MakePicItem(
    GalleryListItemData::PicPtr picture, const std::shared_ptr<ForShowEventData>& forShow,
    GalleryMixinType mixinType) {
    Engine::Ref<GallerySinglePicList> self(this);
    return std::make_shared<GalleryListItemData>(
        std::move(picture), m_itemSize, forShow, mixinType,
        [self](const GalleryListItemData::PicPtr& tapped, int index) {
            if (self) {
                self->OnItemClick(tapped, index);
            }
        });
}

void GallerySinglePicList::AddPictureEntries(const QD::GalleryItemData& entry,
                                             const std::shared_ptr<ForShowEventData>& forShow,
                                             std::vector<GalleryListMixinItem>& items) {
    for (const std::string& picId : *entry.GetPicIdList()) {
        // An id that finds no picture is skipped, so the list can hold fewer cells than the entry
        // has ids.
        GalleryListItemData::PicPtr picture = DataHelper::GetPicDataWithType(picId, QD::PicTypeInUI::gallery);
        if (picture) {
            items.push_back(
                {MixinItemType::pic,
                 MakePicItem(std::move(picture), forShow, static_cast<GalleryMixinType>(entry.type)),
                 nullptr});
        }
    }
}

void GallerySinglePicList::AddFeatureEntry(const QD::GalleryItemData& entry,
                                           std::vector<GalleryListMixinItem>& items) {
    GalleryFeatureItemData::ConfigPtr config = DataHelper::GetNetFeatureConfig(entry.featureId);
    // A theme whose config is not found gets no card.
    if (!config) {
        return;
    }
    auto card = std::make_shared<GalleryFeatureItemData>();
    card->config = std::move(config);
    card->itemSize = m_featureItemSize;
    card->adaptType = m_listAdapt;
    card->itemClickHandle = &GallerySinglePicList::OnFeatureItemClick;
    items.push_back({MixinItemType::feature, nullptr, std::move(card)});
}

void GallerySinglePicList::OnFeatureItemClick(const GalleryFeatureItemData::ConfigPtr& config) {
    // The cool-down check stands last, so a tap already refused for a missing theme or a second
    // finger never reaches it.
    if (config && Engine::Input::GetTouchCount() <= 1 && DataHelper::CheckAndSetClickGolalCD()) {
        PanelView_FeatureThemeDetailView::ShowView(true, config->featureId, {});
    }
}

// Collects the rows in display order, and may also start the first-page request, so calling it is
// more than a read.
std::vector<GalleryListMixinItem> GallerySinglePicList::BuildData() {
    // One event record is shared by all picture cells of this build.
    auto forShow = std::make_shared<ForShowEventData>(ForShowEventData{ViewType(), className()});
    std::vector<GalleryListMixinItem> items;
    for (const auto& entry : DataHelper::GetPictureList(classId())) {
        if (!entry) {
            continue;
        }
        if (entry->IsPictureType()) {
            AddPictureEntries(*entry, forShow, items);
        } else {
            AddFeatureEntry(*entry, items);
        }
    }
    // Built-in pictures follow the server's entries, and only in the class of all pictures. They
    // can keep the list non-empty when the server has delivered nothing, in which case no
    // placeholders or no-network row appear.
    if (classId() == QD::GlobalConst::kPicClassId_All) {
        for (const std::string& picId : DataHelper::GetBuiltinPicList()) {
            if (GalleryListItemData::PicPtr picture = DataHelper::GetBuiltinPicData(picId)) {
                items.push_back({MixinItemType::pic,
                                 MakePicItem(picture, forShow, GalleryMixinType::normalPic), nullptr});
            }
        }
    }
    // The loading check keeps repeated rebuilds from asking again while a request is running.
    if (DataHelper::IsCategoryDataNeedRequest(classId()) && !DataHelper::IsCategoryDataLoading(classId())) {
        RequestFirstPage();
    }
    return items;
}

void GallerySinglePicList::AddFullRow(const char* templateName, Engine::Vector2 size) {
    myScrollView->AddData(std::make_shared<GalleryScrollViewItemData>(templateName, std::any(), size, false));
}

void GallerySinglePicList::RefreshSubList() {
    if (!myScrollView) {
        return;
    }
    myScrollView->Clear();
    // Pulling stays off during the rebuild and is switched on again only at the bottom, which the
    // end-tip branch does not reach.
    SetPullRefreshEnable(false);
    const std::vector<GalleryListMixinItem> items = BuildData();
    // Read after BuildData, which may itself have just requested the first page.
    const bool loading = DataIsLoading();
    const bool end = DataIsEnd();
    const bool needRequest = DataHelper::IsCategoryDataNeedRequest(classId());
    if (!items.empty()) {
        for (const GalleryListMixinItem& item : items) {
            if (item.itemType == MixinItemType::pic) {
                // The last argument is true for picture cells and false for cards and full-width
                // rows.
                myScrollView->AddData(std::make_shared<GalleryScrollViewItemData>(
                    GalleryMainListItem::kTemplateName, item.picItem, m_itemSize, true));
            } else {
                myScrollView->AddData(std::make_shared<GalleryScrollViewItemData>(
                    GalleryFeatureListItem::kTemplateName, item.featureItem, m_featureItemSize, false));
            }
        }
        if (end) {
            AddFullRow(kEndTipTemplate, ListSizeHelper::Get_Real_EndTip_Size(m_listAdapt));
            myScrollView->Refresh();
            return;
        }
        // The loading row stands for a following page only; a class still in need of its first
        // request gets none.
        if (loading && !needRequest) {
            AddFullRow(kInsertLoadingTemplate, ListSizeHelper::Get_Real_InsertLoading_Size(m_listAdapt));
        }
    } else {
        // The no-network row is added before the placeholders and therefore stands above them.
        if (!QD::ContentServerState::IsReachable()) {
            AddNetTipRow();
        }
        auto forShow = std::make_shared<ForShowEventData>(ForShowEventData{ViewType(), className()});
        for (int i = 0; i < kPlaceholderCount; ++i) {
            myScrollView->AddData(std::make_shared<GalleryScrollViewItemData>(
                GalleryMainListItem::kTemplateName,
                MakePicItem(nullptr, forShow, GalleryMixinType::normalPic), m_itemSize, true));
        }
    }
    // This also covers the empty list: with placeholders shown, pulling works once nothing is
    // loading and the end is not reached.
    SetPullRefreshEnable(!loading && !end);
    myScrollView->Refresh();
}

void GallerySinglePicList::AddNetTipRow() {
    Engine::Ref<GallerySinglePicList> self(this);
    // The variable's type matters: GalleryNetTipItem casts the row data back to exactly
    // RetryAction, so passing the lambda itself would leave the button without an action.
    GalleryNetTipItem::RetryAction retry = [self] {
        if (self) {
            self->RequestFirstPage();
        }
    };
    Engine::Vector2 size = ListSizeHelper::Get_Real_EndTip_Size(m_listAdapt);
    // An end tip 80 high gives a row 160 high; the width stays the same.
    size.y *= kNetTipRowHeightFactor;
    myScrollView->AddData(
        std::make_shared<GalleryScrollViewItemData>(GalleryNetTipItem::kTemplateName, retry, size, false));
}

void GallerySinglePicList::RequestFirstPage() {
    // The callback is empty, so nothing is redrawn from here. The new pictures appear only when
    // RefreshSubList is called again.
    NetConfigDataLoadHelper::LoadGalleryPictureListByPullDown(classId(), className(),
                                                              [](QD::NetLoadResponseType, int) {});
}

void GallerySinglePicList::RefrehsVisible() {
    if (myScrollView) {
        myScrollView->RefreshItem();
    }
}

// Needs a scroll view; the callers check for one beforehand.
bool GallerySinglePicList::LastIsLoadingRow() const {
    const int count = myScrollView->DataCount();
    const KavoFramWork::IScrollViewItemDataHandler* last = myScrollView->GetDataByIndex(count - 1);
    return last != nullptr && last->GetTemplateName() == kInsertLoadingTemplate;
}

void GallerySinglePicList::CallOpenLoading() {
    const int count = myScrollView->DataCount();
    // An empty list gets no loading row, and an existing one is not doubled.
    if (count == 0 || LastIsLoadingRow()) {
        return;
    }
    myScrollView->InsertData(count, std::make_shared<GalleryScrollViewItemData>(
                                        kInsertLoadingTemplate, std::any(),
                                        ListSizeHelper::Get_Real_InsertLoading_Size(m_listAdapt), false));
}

void GallerySinglePicList::CallCloseLoading() {
    if (LastIsLoadingRow()) {
        myScrollView->DeleteData(myScrollView->DataCount() - 1);
    }
}

void GallerySinglePicList::__DoPullUpLoad() {
    // Without a class the name is empty, so this check covers that case too.
    if (!myScrollView || className().empty() || DataIsLoading() || DataIsEnd()) {
        return;
    }
    // The row goes in before the request, so a callback that reports failure finds it to remove.
    CallOpenLoading();
    Engine::Ref<GallerySinglePicList> self(this);
    NetConfigDataLoadHelper::LoadGalleryPictureListByScrollUp(
        classId(), className(), [self](QD::NetLoadResponseType response, int loadedClassId) {
            if (self) {
                self->OnScrollUpLoadFinish(response, loadedClassId);
            }
        });
}

void GallerySinglePicList::OnScrollUpLoadFinish(QD::NetLoadResponseType response, int loadedClassId) {
    // Only a failure removes the row here; after a success it stays until the next rebuild clears
    // the view. The id check ignores late answers: if class 3 was requested and the list now shows
    // class 5, the failure of 3 leaves the row alone.
    if (response != QD::NetLoadResponseType::Success && loadedClassId == classId() && myScrollView) {
        CallCloseLoading();
    }
}

void GallerySinglePicList::OnItemClick(const GalleryListItemData::PicPtr& picture, int index) {
    // The window is looked up at each tap, and null is passed on when no getter is set.
    IPictureWindowAgent* window = m_PictureWindow ? m_PictureWindow() : nullptr;
    PictureItemClick::Raise(picture, ViewType(), window, m_picClass, index);
}

void GallerySinglePicList::ScrollToTop(std::function<void()> onFinish) {
    if (myScrollView) {
        ListScrollHelper::ScrollToTop(*myScrollView, std::move(onFinish));
    }
}

GalleryMainListItem* GallerySinglePicList::FindShownListItem(const std::string& picName) const {
    return myScrollView ? ListScrollHelper::FindShownCell<GalleryMainListItem>(*myScrollView, picName)
                        : nullptr;
}

void GallerySinglePicList::OnAfterHide() {
    BaseUIComponent::OnAfterHide();
    if (myScrollView) {
        myScrollView->Clear();
    }
    // From here on the class id is -1, so SetClassData has to come before the next RefreshSubList.
    m_picClass.reset();
}

}  // namespace PelkoParade::UI
