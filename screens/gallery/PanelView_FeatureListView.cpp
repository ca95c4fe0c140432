/*
 * Lists all themes in a popup window and loads further pages as the player scrolls. Each show and
 * each finished load goes through Rebuild, which takes the cards from the data layer, possibly
 * starting a first load, and then picks a last row that matches the load state. LoadNextPage adds
 * a temporary loading row, which is removed on failure or swept away by the next Rebuild. The load
 * state lives in the shared theme data, not in the window, so it is asked for afresh at every
 * step.
 */
#include "screens/gallery/PanelView_FeatureListView.h"

#include "data/content/NetFeatureDataProxy.h"
#include "data/manager/DataHelper.h"
#include "data/net/NetConfigDataLoadHelper.h"
#include "engine/input/Input.h"
#include "framework/core/events/GameResponse.h"
#include "framework/ui/LocalizationAgent.h"
#include "framework/ui/ScrollViewItemData.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIResPathAttribute.h"
#include "framework/ui/UITweenHelper.h"
#include "screens/flow/TopBarAdapt.h"
#include "screens/flow/UIChild.h"
#include "screens/gallery/ListSizeHelper.h"
#include "screens/gallery/PanelView_FeatureThemeDetailView.h"

namespace PelkoParade::UI {

using KestinGame::GameResponse;
using QD::DataHelper;

namespace {
// The value is never read; what counts is the call, which ties the window class to its prefab path
// during static initialisation, before ShowView can need it.
[[maybe_unused]] const bool kDeclared =
    KavoFramWork::UIResPath<PanelView_FeatureListView>("UI/Prefabs/FeatureView/Panel_FeatureListView");

// Returns null when the data manager does not exist yet, without creating it. The three helpers
// below then answer false, so missing data counts as neither loading nor ended.
const QD::NetFeatureDataProxy* Themes() {
    auto* manager = QD::DataManager::InstanceNotAutoCreate();
    return manager != nullptr ? manager->GetData<QD::NetFeatureDataProxy>() : nullptr;
}
bool ThemesLoading() {
    const auto* themes = Themes();
    return themes != nullptr && themes->IsLoading();
}
bool ThemesEnd() {
    const auto* themes = Themes();
    return themes != nullptr && themes->IsEnd();
}
bool ThemesNeedRequest() {
    const auto* themes = Themes();
    return themes != nullptr && themes->IsNeedRequestData();
}

}  // namespace

void PanelView_FeatureListView::ShowView(bool ani) {
    KavoFramWork::UIManager::Instance()->ShowWindow<PanelView_FeatureListView>(ani);
}

void PanelView_FeatureListView::OnInitProperty(KavoFramWork::UIWindowProperty& property) {
    property.windowType = KavoFramWork::UIWindowType::Popup;
    property.bgMaskMode = KavoFramWork::UIWindowBgMaskMode::None;
}

void PanelView_FeatureListView::OnInit() {
    content = BindField<Engine::RectTransform>("Content");
    topPanel = BindField<Engine::RectTransform>("Content/Top");
    m_title = BindField<Engine::Text>("Content/Top/Title");
    m_loadingPanel = BindObject("Content/Loading");
    myScrollView = BindField<KavoFramWork::ScrollView>("Content/List");
    m_pullRefresh = BindField<PullRefresh>("Content/List");
    UIChild::OnClick(BindField<Engine::Button>("Content/Top/Close"), this,
                     &PanelView_FeatureListView::OnCloseClick);
    cardSize = ListSizeHelper::Get_Real_FeatureItem_Size();
    Engine::Ref<PanelView_FeatureListView> self(this);
    // The pull component sits on the same object as the list and may be absent; the list then
    // still works but asks for no further pages by scrolling.
    if (m_pullRefresh) {
        m_pullRefresh->Init();
        m_pullRefresh->SetPageLoadAction([self] {
            if (self) {
                self->LoadNextPage();
            }
        });
    }
    // Made once in OnInit and not dropped on hide, unlike the theme state subscription, so the
    // handler has to check that the window is active. A load that ends while it is hidden is
    // picked up by the Rebuild of the next show.
    m_PageLoaded = GameResponse::NetLoad::onAfterFinishLoadFeatureConfig.Subscribe(
        this, [this](const std::shared_ptr<KestinGame::FinishLoadFeatureConfigArgs>&) {
            if (GetSceneObject()->GetActiveInHierarchy()) {
                Rebuild();
            }
        });
}

void PanelView_FeatureListView::OnInitEnd() {
    Layout();
}

void PanelView_FeatureListView::Layout() {
    if (!topPanel || !myScrollView) {
        return;
    }
    // The header must grow before its height is read for the top padding below; in the other order
    // the first card would start under the enlarged header.
    TopBarAdapt::Grow(topPanel.Get(), *this);
    myScrollView->Init();
    const int side = static_cast<int>(ListSizeHelper::Get_Real_ListPadding_LR(ListAdaptType::normal));
    // Starting from the list's own padding keeps its bottom value, as only the left, right and top
    // are replaced.
    Engine::RectOffset padding = myScrollView->padding();
    padding.left = side;
    padding.right = side;
    padding.top = static_cast<int>(topPanel->GetRect().height);
    myScrollView->SetPadding(padding);
    myScrollView->SetSpace(ListSizeHelper::Get_Real_ListItem_Space(ListAdaptType::normal));
}

void PanelView_FeatureListView::OnBeforeShow(const KavoFramWork::UIWindowContextPtr&) {
    const std::optional<QD::PictureClass> featureClass =
        DataHelper::GetPicClassById(QD::GlobalConst::kPicClassId_Feature);
    KavoFramWork::LocalizationAgent::SetLocalizationText(
        m_title.Get(), featureClass ? featureClass->name : kDefaultTitleKey);
    // Subscribed on each show and cancelled in OnBeforeHide, so a hidden window does not redraw
    // its cards.
    m_FeatureState = GameResponse::Data::onFeatureStateChanged.Subscribe(
        this, [this](const std::shared_ptr<KestinGame::FeatureStateChangedArgs>&) { RefreshVisible(); });
    Rebuild();
}

// Not a plain getter: with no records, or when the data asks for a request, it also starts a load.
// The records are read before that, so the result holds what was known at the call, and new themes
// arrive through a later Rebuild.
std::vector<std::shared_ptr<GalleryFeatureItemData>> PanelView_FeatureListView::GetCards() {
    std::vector<std::shared_ptr<GalleryFeatureItemData>> cards;
    const auto records = DataHelper::GetNetFeatureConfigList();
    if (records.empty() || ThemesNeedRequest()) {
        LoadFirstPage();
    }
    Engine::Ref<PanelView_FeatureListView> self(this);
    for (const auto& record : records) {
        if (!record) {
            continue;
        }
        auto card = std::make_shared<GalleryFeatureItemData>();
        card->config = record;
        card->itemSize = cardSize;
        card->adaptType = ListAdaptType::normal;
        card->itemClickHandle = [self](const GalleryFeatureItemData::ConfigPtr& config) {
            if (self) {
                self->OnCardClick(config);
            }
        };
        cards.push_back(std::move(card));
    }
    return cards;
}

void PanelView_FeatureListView::Rebuild() {
    if (!myScrollView) {
        return;
    }
    myScrollView->Clear();
    // Pulling is off until the end of the method shows that another page can be requested, so
    // every other outcome leaves it off.
    SetPullRefreshEnable(false);
    // This has to run before the load state is read below, because it may start a load, and the
    // last row should then be the loading row.
    const auto cards = GetCards();
    if (m_loadingPanel) {
        m_loadingPanel->SetActive(cards.empty());
    }
    for (const auto& card : cards) {
        myScrollView->AddData(
            std::make_shared<KavoFramWork::ScrollViewItemData>(kCardTemplate, card, cardSize));
    }
    // The end is tested before loading, and at most one extra row is added. Ten cards at the end
    // of the data give eleven rows with pulling off; ten cards with more to come and no load
    // running give ten rows with pulling on. With no cards only the loading panel shows.
    if (!cards.empty()) {
        if (ThemesEnd()) {
            myScrollView->AddData(std::make_shared<KavoFramWork::ScrollViewItemData>(
                kEndTipTemplate, std::any(), ListSizeHelper::Get_Real_EndTip_Size(ListAdaptType::normal),
                true));
        } else if (ThemesLoading()) {
            myScrollView->AddData(std::make_shared<KavoFramWork::ScrollViewItemData>(
                kInsertLoadingTemplate, std::any(),
                ListSizeHelper::Get_Real_InsertLoading_Size(ListAdaptType::normal), true));
        } else {
            SetPullRefreshEnable(true);
        }
    }
    myScrollView->Refresh();
}

// The response is ignored here, since the rows are refreshed by the finished-load event. A load
// already running, or data already at its end, makes this do nothing.
void PanelView_FeatureListView::LoadFirstPage() {
    if (!ThemesLoading() && !ThemesEnd()) {
        QD::NetConfigDataLoadHelper::LoadFeatureConfigByPullDown([](QD::NetLoadResponseType) {});
    }
}

// The row is recognised by its template name, so cards and the end tip do not match. An empty or
// missing list gives false, which lets callers use the list after a true result without checking
// it again.
bool PanelView_FeatureListView::LastIsLoadingRow() const {
    const int count = myScrollView ? myScrollView->DataCount() : 0;
    return count > 0 && myScrollView->GetDataByIndex(count - 1)->GetTemplateName() == kInsertLoadingTemplate;
}

// Requests the next page unless one is loading or the data has ended. The result is false on every
// path, so it does not tell whether a request was made.
bool PanelView_FeatureListView::LoadNextPage() {
    if (!myScrollView || ThemesLoading() || ThemesEnd()) {
        return false;
    }
    // The check keeps a second loading row from being added when a request is repeated. An empty
    // list gets none, as the loading panel covers that case.
    if (myScrollView->DataCount() > 0 && !LastIsLoadingRow()) {
        myScrollView->AddData(std::make_shared<KavoFramWork::ScrollViewItemData>(
            kInsertLoadingTemplate, std::any(),
            ListSizeHelper::Get_Real_InsertLoading_Size(ListAdaptType::normal), true));
        myScrollView->Refresh();
    }
    Engine::Ref<PanelView_FeatureListView> self(this);
    QD::NetConfigDataLoadHelper::LoadFeatureConfigByScrollUp([self](QD::NetLoadResponseType code) {
        // The answer may come after the window is gone or the list was rebuilt, so both are
        // checked again. With ten cards and the loading row, a failure deletes index 10 and no
        // card; after a success the row waits for Rebuild.
        if (self && code != QD::NetLoadResponseType::Success && self->LastIsLoadingRow()) {
            self->myScrollView->DeleteData(self->myScrollView->DataCount() - 1);
            self->myScrollView->Refresh();
        }
    });
    return false;
}

void PanelView_FeatureListView::OnCardClick(const GalleryFeatureItemData::ConfigPtr& config) {
    // The click check is last, so a tap with a second finger down is dropped without reaching it.
    if (!config || Engine::Input::GetTouchCount() > 1 || !DataHelper::CheckAndSetClickGolalCD()) {
        return;
    }
    PanelView_FeatureThemeDetailView::ShowView(true, config->featureId, {});
}

void PanelView_FeatureListView::RefreshVisible() {
    if (myScrollView) {
        myScrollView->RefreshItem();
    }
}

void PanelView_FeatureListView::SetPullRefreshEnable(bool enable) {
    if (m_pullRefresh) {
        m_pullRefresh->SetEnabled(enable);
    }
}

void PanelView_FeatureListView::OnBeforeHide(const KavoFramWork::UIWindowContextPtr&) {
    m_FeatureState.Unsubscribe();
}

// The rows are dropped after hiding, not before, so the list is not emptied ahead of the exit;
// OnBeforeShow fills it again.
void PanelView_FeatureListView::OnAfterHide(const KavoFramWork::UIWindowContextPtr&) {
    if (myScrollView) {
        myScrollView->ClearImmediately();
    }
}

void PanelView_FeatureListView::OnCloseClick() {
    if (!IsLock()) {
        Hide(true);
    }
}

// The content slides, not the whole window. The completion callback is handed to the tween helper
// even when content is missing, so finishing the transition is left to that helper.
void PanelView_FeatureListView::EnterAnimation(const KavoFramWork::UIWindowContextPtr&,
                                               std::function<void()> onComplete) {
    KavoFramWork::UITweenHelper::ScreenRightToCenter(content ? content->GetSceneObject() : nullptr, nullptr,
                                                     std::move(onComplete));
}

void PanelView_FeatureListView::ExitAnimation(const KavoFramWork::UIWindowContextPtr&,
                                              std::function<void()> onComplete) {
    KavoFramWork::UITweenHelper::ScreenCenterToRight(content ? content->GetSceneObject() : nullptr, nullptr,
                                                     std::move(onComplete));
}

}  // namespace PelkoParade::UI
