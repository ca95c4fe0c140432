/*
 * Turns the daily picture ids into grid rows and keeps them current. GetListData resolves the ids,
 * groups them by month through GetMonthPicLists and lays out typed entries; RefreshSubList maps
 * each entry to a cell template and picks the closing row. Finished loads and new days go through
 * MarkDirty, whose flag makes RerfreshAllUI rebuild the list instead of just refreshing the shown
 * cells. PanelInit and OnPanelInitEnd have to run before the first show, because they set up the
 * subscriptions, the grid and its paddings.
 */
#include "screens/gallery/NewDailyWindow.h"

#include "data/content/NetDailyDataProxy.h"
#include "data/manager/DataHelper.h"
#include "data/net/NetConfigDataLoadHelper.h"
#include "engine/log/Log.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/events/UIBridge.h"
#include "framework/core/tools/GameUtil.h"
#include "framework/ui/ScrollViewItemData.h"
#include "screens/flow/UIChild.h"
#include "screens/gallery/DailyBigPicItem.h"
#include "screens/gallery/DailyMonthItem.h"
#include "screens/gallery/DailyTotalListItem.h"
#include "screens/gallery/GameMainWindow.h"
#include "screens/gallery/ListScrollHelper.h"
#include "screens/gallery/ListSizeHelper.h"
#include "screens/gallery/PictureItemClick.h"

namespace PelkoParade::UI {

using KestinGame::GameResponse;
using QD::DataHelper;
using Type = DailyData::DailyDataType;

namespace {

// Null while there is no data manager; the three checks below then answer false, so the page
// counts as not loading, not at the end and not in need of a request.
const QD::NetDailyDataProxy* Daily() {
    auto* manager = QD::DataManager::InstanceNotAutoCreate();
    return manager != nullptr ? manager->GetData<QD::NetDailyDataProxy>() : nullptr;
}
bool DailyLoading() {
    const auto* daily = Daily();
    return daily != nullptr && daily->IsLoading();
}
bool DailyEnd() {
    const auto* daily = Daily();
    return daily != nullptr && daily->IsEnd();
}
bool DailyNeedRequest() {
    const auto* daily = Daily();
    return daily != nullptr && daily->IsNeedRequestData();
}

}  // namespace

// Skipping null here keeps picList and picNameList the same length, with matching indexes.
void NewDailyWindow::MonthPicList::AddPicture(const GalleryListItemData::PicPtr& picture) {
    if (picture) {
        picList.push_back(picture);
        picNameList.push_back(picture->GetPicNameID());
    }
}

// Compares each picture with the last group only, so the input order decides the groups. With now
// at 2 May, the dates 3 May, 1 May and 30 April give a May group of one picture and an April group
// of one. The pictures must not be null, since each is dereferenced unchecked.
std::vector<NewDailyWindow::MonthPicList> NewDailyWindow::GetMonthPicLists(
    const std::vector<GalleryListItemData::PicPtr>& pictures, const QD::DateTime& now) {
    std::vector<MonthPicList> groups;
    for (const GalleryListItemData::PicPtr& picture : pictures) {
        const QD::DateTime date = picture->GetUnlockDate();
        if (date > now) {
            continue;
        }
        if (groups.empty() || groups.back().month.Year() != date.Year() ||
            groups.back().month.Month() != date.Month()) {
            groups.emplace_back(date);
        }
        groups.back().AddPicture(picture);
    }
    return groups;
}

void NewDailyWindow::PanelInit() {
    s_instance = this;
    // This subscription and the next stay alive while the page is hidden; an event then just sets
    // the flag, and the next show rebuilds.
    m_Subscriptions.push_back(GameResponse::NetLoad::onAfterFinishLoadDailyPictureList.Subscribe(
        this, [this](const std::shared_ptr<KestinGame::FinishLoadDailyPictureListArgs>& args) {
            // A finish that leaves no pictures is ignored. Rebuilding for it would run GetListData
            // again, which may itself start another load.
            if (args && !DataHelper::GetDailyPictureDataList().empty()) {
                MarkDirty();
            }
        }));
    m_Subscriptions.push_back(GameResponse::Common::onAfterEnterTomorrow.Subscribe(
        this, [this](const std::shared_ptr<KestinGame::EnterTomorrowArgs>&) { MarkDirty(); }));
}

void NewDailyWindow::OnPanelInitEnd() {
    rect_top = UIChild::Get<Engine::RectTransform>(*this, "Header");
    m_gridView = UIChild::Get<GridView>(*this, "List");
    m_pullRefresh = UIChild::Get<PullRefresh>(*this, "List");
    m_loadingMask = UIChild::Object(*this, "Loading");
    listAdaptType = ListSizeHelper::GetListAdaptType();
    // The header grows first because the grid's top padding below is read from its height.
    if (rect_top && KavoFramWork::GameUtil::IsIPhoneX()) {
        rect_top->SetSizeDelta(rect_top->GetSizeDelta() + Engine::Vector2{0.0f, kNotchHeaderGrowth});
    }
    if (m_gridView) {
        m_gridView->Init();
        m_gridView->straightCount = listAdaptType == ListAdaptType::pad ? 3 : 2;
        // The casts drop fractions: a menu height of 150.6 gives a bottom padding of 150 + 30 =
        // 180.
        const int side = static_cast<int>(ListSizeHelper::Get_Real_ListPadding_LR(listAdaptType));
        const GameMainWindow* main = GameMainWindow::instance();
        m_gridView->SetPadding(
            {side, side, static_cast<int>(rect_top ? rect_top->GetRect().height : 0.0f),
             static_cast<int>(main != nullptr ? main->GetBottomMenuHeight() : 0.0f) + kBottomPaddingExtra});
        m_gridView->SetSpace(ListSizeHelper::Get_Real_ListItem_Space(listAdaptType));
    }
    if (m_pullRefresh) {
        m_pullRefresh->Init();
        // The action is stored in another component, so it holds a Ref and tests it on each call
        // instead of relying on a raw this.
        Engine::Ref<NewDailyWindow> self(this);
        m_pullRefresh->SetPageLoadAction([self] {
            if (self) {
                self->__DoPullUpLoad();
            }
        });
    }
}

void NewDailyWindow::OnBeforeShow() {
    // Added on show and dropped in OnAfterHide, so shows and hides must pair up; a second show
    // without a hide would register both handlers twice.
    m_ShownSubscriptions.push_back(GameResponse::Data::onPicUnlocked.Subscribe(
        this, [this](const std::shared_ptr<KestinGame::PicUnlockedArgs>&) {
            if (GetSceneObject()->GetActiveInHierarchy()) {
                RefrehsVisible();
            }
        }));
    m_ShownSubscriptions.push_back(KestinGame::UIBridge::onShowDailyRedPointStatusChanged.Subscribe(
        this, [this](const std::shared_ptr<KestinGame::ShowDailyRedPointStatusChangedArgs>&) {
            RefrehsVisible();
        }));
    RerfreshAllUI();
}

void NewDailyWindow::MarkDirty() {
    m_dirty = true;
    if (GetSceneObject()->GetActiveInHierarchy()) {
        RerfreshAllUI();
    }
}

// The flag is cleared before the rebuild, so a mark set while the rebuild runs is not wiped.
// OnBeforeShow and OnAfterShow both call this; once the first has rebuilt, the second normally
// just refreshes the shown cells.
void NewDailyWindow::RerfreshAllUI() {
    if (m_dirty) {
        m_dirty = false;
        RefreshSubList();
    } else {
        RefrehsVisible();
    }
}

std::vector<std::shared_ptr<DailyData>> NewDailyWindow::GetListData() {
    std::vector<std::shared_ptr<DailyData>> list;
    const std::vector<std::string> ids = DataHelper::GetDailyPictureDataList();
    Engine::Log::Info(ids.empty() ? std::string("----> 获取daily数据为空")
                                  : "----> 获取daily数据, 长度为: " + std::to_string(ids.size()));
    std::vector<GalleryListItemData::PicPtr> pictures;
    for (const std::string& id : ids) {
        // Ids without picture data are dropped here, which gives GetMonthPicLists the non-null
        // pictures it needs.
        if (GalleryListItemData::PicPtr picture =
                DataHelper::GetPicDataWithType(id, QD::PicTypeInUI::daily)) {
            pictures.push_back(std::move(picture));
        }
    }
    monthDatas = GetMonthPicLists(pictures, QD::DateTime::FromTimePoint(DataHelper::GetTime()));
    const Engine::Vector2 headerSize = ListSizeHelper::Get_Real_DailyMonth_Size(listAdaptType);
    const Engine::Vector2 cellSize = ListSizeHelper::Get_Real_Item_Size(listAdaptType);
    const Engine::Vector2 bigSize = ListSizeHelper::Get_Real_DailyBig_Size(listAdaptType);
    auto forShow = std::make_shared<ForShowEventData>(ForShowEventData{PicViewType::Daily, {}});
    Engine::Ref<NewDailyWindow> self(this);
    auto onClick = [self](const GalleryListItemData::PicPtr& picture, int index) {
        if (self) {
            self->OnItemClick(picture, index);
        }
    };
    // The first picture becomes the big cell, and its month's header follows only if that month
    // has more pictures. Three pictures in May and two in April give big, May header, two cells,
    // April header, two cells: seven entries. The May header still receives all three names, the
    // big picture's included.
    bool haveBig = false;
    for (const MonthPicList& group : monthDatas) {
        if (group.picList.empty()) {
            continue;
        }
        if (haveBig) {
            list.push_back(
                std::make_shared<DailyData>(Type::Month, group.month, headerSize, group.picNameList));
        }
        for (const GalleryListItemData::PicPtr& picture : group.picList) {
            if (haveBig) {
                list.push_back(
                    std::make_shared<DailyData>(Type::DoublePics, picture, forShow, cellSize, onClick));
                continue;
            }
            haveBig = true;
            list.push_back(std::make_shared<DailyData>(Type::BigPic, picture, forShow, bigSize, onClick));
            if (group.picList.size() >= 2) {
                list.push_back(
                    std::make_shared<DailyData>(Type::Month, group.month, headerSize, group.picNameList));
            }
        }
    }
    // Building the list can start a load as a side effect. The callback does nothing, because the
    // page reacts to the finish event subscribed in PanelInit.
    if (DailyNeedRequest() && !DailyLoading()) {
        QD::NetConfigDataLoadHelper::LoadDailyPictureListByPullDown([](QD::NetLoadResponseType) {});
    }
    return list;
}

void NewDailyWindow::AddFullRow(const char* templateName, Engine::Vector2 size) {
    m_gridView->AddData(
        std::make_shared<KavoFramWork::ScrollViewItemData>(templateName, std::any(), size, true));
}

// Pull-up loading is off during the rebuild and comes back on only in the branch where nothing is
// loading and more pages may follow.
void NewDailyWindow::RefreshSubList() {
    if (!m_gridView) {
        return;
    }
    m_gridView->Clear();
    SetPullRefreshEnable(false);
    const auto list = GetListData();
    // Read after GetListData, which may just have started a load.
    const bool loading = DailyLoading();
    const bool atEnd = DailyEnd();
    const bool needFirst = DailyNeedRequest();
    // With no entries the mask goes up and pull-up stays off until a later rebuild finds pictures.
    if (list.empty()) {
        if (m_loadingMask) {
            m_loadingMask->SetActive(true);
        }
        return;
    }
    if (m_loadingMask) {
        m_loadingMask->SetActive(false);
    }
    for (const auto& entry : list) {
        const char* name = entry->m_currentType == Type::BigPic  ? DailyBigPicItem::kTemplateName
                           : entry->m_currentType == Type::Month ? DailyMonthItem::kTemplateName
                                                                 : DailyTotalListItem::kTemplateName;
        // std::any matches exact types only, so the entry is stored as a pointer to the base type;
        // a cell casting to that type would fail on a shared_ptr to DailyData. Everything except
        // the small picture cells takes a full row.
        m_gridView->AddData(std::make_shared<KavoFramWork::ScrollViewItemData>(
            name, std::shared_ptr<GalleryListItemData>(entry), entry->itemSize,
            entry->m_currentType != Type::DoublePics));
    }
    // The end tip wins over a running load. A load while the first request is still needed gets
    // neither a loading row nor pull-up.
    if (atEnd) {
        AddFullRow(kEndTipTemplate, ListSizeHelper::Get_Real_EndTip_Size(listAdaptType));
    } else if (loading && !needFirst) {
        AddFullRow(kInsertLoadingTemplate, ListSizeHelper::Get_Real_InsertLoading_Size(listAdaptType));
    } else if (!loading) {
        SetPullRefreshEnable(true);
    }
    m_gridView->Refresh();
}

// The count check comes first, so an empty grid is never asked for index -1.
bool NewDailyWindow::LastIsLoadingRow() const {
    const int count = m_gridView ? m_gridView->DataCount() : 0;
    return count > 0 && m_gridView->GetDataByIndex(count - 1)->GetTemplateName() == kInsertLoadingTemplate;
}

void NewDailyWindow::__DoPullUpLoad() {
    if (!m_gridView || DailyLoading() || DailyEnd()) {
        return;
    }
    // Checking the last row keeps a repeated pull from stacking loading rows. An empty grid gets
    // no row, but the load still starts.
    if (m_gridView->DataCount() > 0 && !LastIsLoadingRow()) {
        AddFullRow(kInsertLoadingTemplate, ListSizeHelper::Get_Real_InsertLoading_Size(listAdaptType));
        m_gridView->Refresh();
    }
    Engine::Ref<NewDailyWindow> self(this);
    QD::NetConfigDataLoadHelper::LoadDailyPictureListByScrollUp([self](QD::NetLoadResponseType code) {
        // On failure the loading row is removed: with 41 entries, index 40 goes. The last row is
        // tested again because a rebuild may have replaced the list while the load ran. On success
        // the row stays until the next rebuild clears the grid.
        if (self && code != QD::NetLoadResponseType::Success && self->LastIsLoadingRow()) {
            self->m_gridView->DeleteData(self->m_gridView->DataCount() - 1);
            self->m_gridView->Refresh();
        }
    });
}

void NewDailyWindow::OnItemClick(const GalleryListItemData::PicPtr& picture, int index) {
    PictureItemClick::Raise(picture, PicViewType::Daily, instance(), std::nullopt, index);
}

void NewDailyWindow::RefrehsVisible() {
    if (m_gridView) {
        m_gridView->RefreshItem();
    }
}

void NewDailyWindow::SetPullRefreshEnable(bool enable) {
    if (m_pullRefresh) {
        m_pullRefresh->SetEnabled(enable);
    }
}

void NewDailyWindow::SetToTop() {
    if (m_gridView) {
        ListScrollHelper::ScrollToTop(*m_gridView, nullptr);
    }
}

// Searches the shown cells only, so a picture scrolled out of view yields null.
Engine::RectTransform* NewDailyWindow::GetPictureRectTransform(const std::string& picNameID) {
    DailyTotalListItem* cell =
        m_gridView ? ListScrollHelper::FindShownCell<DailyTotalListItem>(*m_gridView, picNameID) : nullptr;
    return cell != nullptr ? cell->rectTransform() : nullptr;
}

}  // namespace PelkoParade::UI
