/*
 * Shows one theme's pictures in a popup grid under a collapsing header and puts the pictures of a
 * locked theme behind a gem price check. ShowView records the theme id in static state that
 * outlives a single showing; ShowTheme then has Fill look up the record, build the grid and size
 * the header. If the record is missing, Fill requests it, and the handler for the load event runs
 * Fill again. config is null in the meantime, so methods either check it or are reached only once
 * it is set. Event handlers are registered in OnBeforeShow and dropped in OnBeforeHide, while the
 * grid and header texture are released in OnAfterHide.
 */
#include "screens/gallery/PanelView_FeatureThemeDetailView.h"

#include "data/manager/DataHelper.h"
#include "data/net/NetConfigDataLoadHelper.h"
#include "data/net/TempData_FeatureConfig.h"
#include "engine/input/Input.h"
#include "framework/core/events/GameResponse.h"
#include "framework/ui/ScrollViewItemData.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIResPathAttribute.h"
#include "framework/ui/UITweenHelper.h"
#include "screens/flow/PanelView_CommonTipView.h"
#include "screens/flow/PanelView_UnlockFeatureView.h"
#include "screens/flow/Panel_AdGetGemView.h"
#include "screens/flow/TopBarAdapt.h"
#include "screens/flow/UIChild.h"
#include "screens/gallery/FeaturePicListItem.h"
#include "screens/gallery/Feature_ScrollViewCustomItemData.h"
#include "screens/gallery/ListScrollHelper.h"
#include "screens/gallery/ListSizeHelper.h"
#include "screens/gallery/PictureItemClick.h"

namespace PelkoParade::UI {

using KestinGame::GameResponse;
using KestinGame::PropType;
using QD::DataHelper;
using QD::FeatureUnlockData;

namespace {
// The call runs during static initialisation and ties the window type to its prefab path; the bool
// exists only to give that call a place to run, so nothing reads it.
[[maybe_unused]] const bool kDeclared = KavoFramWork::UIResPath<PanelView_FeatureThemeDetailView>(
    "UI/Prefabs/FeatureView/Panel_FeatureThemeDetailView");

// Asks DataHelper for the lock state at each call instead of caching it, so the answer can change
// after an unlock while config stays the same object. This is separate from config->unlockType,
// which RebuildGrid uses to see how the theme is priced.
bool IsLocked(const QD::NetFeatureConfig* config) {
    return DataHelper::GetFeatureUnlokData(config).unlockType == FeatureUnlockData::UnlockType::onlyProp;
}

}  // namespace

// The static id and same-data flag are set before ShowWindow, because OnBeforeShow reads them
// through ShowTheme.
PanelView_FeatureThemeDetailView* PanelView_FeatureThemeDetailView::ShowView(bool ani,
                                                                             const std::string& featureId,
                                                                             const std::string& locationPic) {
    if (featureId.empty()) {
        return nullptr;
    }
    // Compared before the id is overwritten. Opening "A" and then "B" gives false, opening "B"
    // again gives true, and the first opening gives false because the stored id is still empty.
    // RebuildGrid uses the flag to decide whether to reset the scroll position.
    s_isSameData = !s_curFeatureId.empty() && s_curFeatureId == featureId;
    s_curFeatureId = featureId;
    auto showData = std::make_shared<KavoFramWork::UIWindowContextData>();
    showData->Set(kLocationPicKey, locationPic);
    auto* manager = KavoFramWork::UIManager::Instance();
    // The shown state has to be read before ShowWindow, since afterwards a fresh opening could not
    // be told from a switch of theme in an open window.
    auto* shown = manager->GetWindow<PanelView_FeatureThemeDetailView>(false, false);
    const bool wasShown = shown != nullptr && shown->IsShown();
    auto* window = manager->ShowWindow<PanelView_FeatureThemeDetailView>(ani, showData);
    // RebuildGrid sets s_isSameData to true once it has filled the grid, so a theme already built
    // during ShowWindow is not built a second time here.
    if (wasShown && window != nullptr && !s_isSameData) {
        window->locationPic = locationPic;
        window->ShowTheme();
    }
    return window;
}

void PanelView_FeatureThemeDetailView::OnInitProperty(KavoFramWork::UIWindowProperty& property) {
    property.windowType = KavoFramWork::UIWindowType::Popup;
    property.bgMaskMode = KavoFramWork::UIWindowBgMaskMode::None;
}

void PanelView_FeatureThemeDetailView::OnInit() {
    contentPanel = BindField<Engine::RectTransform>("Content");
    topPanel = BindField<Engine::RectTransform>("Content/Top");
    m_gemProp = BindField<PopBaseComponent>("Content/Top/Gems");
    featureTopPanelComp = BindField<FeatureTopPanel>("Content/Header");
    m_likeRoot = BindField<ClickLikeRoot>("Content/Header/Content/Like");
    listPanel = BindObject("Content/List");
    mGridView = BindField<GridView>("Content/List");
    m_loadingPanel = BindObject("Content/Loading");
    unlockFeatureComp = BindField<FeatureUnlockComp>("Content/Unlock");
    // The callbacks hold an engine reference and test it before use, so a click that arrives after
    // the window is gone does nothing.
    Engine::Ref<PanelView_FeatureThemeDetailView> self(this);
    if (m_gemProp) {
        m_gemProp->Init();
        m_gemProp->clickHandle = [self] {
            if (self) {
                self->OnGemPropClick();
            }
        };
    }
    if (unlockFeatureComp) {
        unlockFeatureComp->Init();
        unlockFeatureComp->btnHandler = [self] {
            if (self) {
                self->OnUnlockBtnClick();
            }
        };
    }
    if (m_likeRoot) {
        m_likeRoot->Init();
        m_likeRoot->btnHandler = [self](bool liked) {
            if (self) {
                self->OnLikeClick(liked);
            }
        };
    }
    UIChild::OnClick(BindField<Engine::Button>("Content/Top/Back"), this,
                     &PanelView_FeatureThemeDetailView::OnBackClick);
}

// Only under its layer does the window have the canvas's size, which the header's cover and the
// grid's viewport take once.
void PanelView_FeatureThemeDetailView::OnInitEnd() {
    // The header is initialised before InitGrid, which reads the header's maximum height for the
    // grid's top padding.
    TopBarAdapt::Grow(topPanel.Get(), *this);
    if (featureTopPanelComp) {
        featureTopPanelComp->Init();
    }
    InitGrid();
}

// Sets up columns, padding, spacing and cell size for the device class. It is meant to run once
// per window, because the header height is added to the grid's current top padding.
void PanelView_FeatureThemeDetailView::InitGrid() {
    if (!mGridView) {
        return;
    }
    const ListAdaptType adapt = ListSizeHelper::GetListAdaptType();
    mGridView->Init();
    Engine::Ref<PanelView_FeatureThemeDetailView> self(this);
    // Each scroll step resizes the header from the content position, which is what makes it
    // collapse and expand with the list.
    mGridView->OnValueChanged = [self](Engine::Vector2, Engine::Vector2) {
        if (self) {
            self->UpdateHeader();
        }
    };
    const int side = static_cast<int>(ListSizeHelper::Get_Real_ListPadding_LR(adapt));
    const float headerHeight = featureTopPanelComp ? featureTopPanelComp->TopPanel_Max_Height() : 0.0f;
    mGridView->straightCount = adapt == ListAdaptType::pad ? 3 : 2;
    // The order is left, right, top, bottom. With a top padding of 20 and a header of 400.7, the
    // top becomes 420, as the cast drops the fraction. The first row therefore starts below the
    // fully expanded header. The bottom value is provisional: SetBottomPaddingByLock replaces it
    // once the theme is known.
    mGridView->SetPadding(
        {side, side, static_cast<int>(mGridView->paddingTop() + headerHeight), kUnlockedBottomPadding});
    mGridView->SetSpace(ListSizeHelper::Get_Real_ListItem_Space(adapt));
    itemSize = ListSizeHelper::Get_Real_Item_Size(adapt);
}

void PanelView_FeatureThemeDetailView::OnBeforeShow(const KavoFramWork::UIWindowContextPtr& showData) {
    // Cleared first, so a showing without a picture name does not scroll to the one from the
    // previous showing.
    locationPic.clear();
    if (showData && showData->ContainsKey(kLocationPicKey)) {
        const std::any stored = showData->Get(kLocationPicKey);
        // The pointer form of any_cast yields null on a type mismatch instead of throwing. The
        // value must be stored as std::string, as ShowView does; any other type leaves locationPic
        // empty.
        if (const auto* name = std::any_cast<std::string>(&stored)) {
            locationPic = *name;
        }
    }
    ShowTheme();
    Subscribe();
}

// Fill has to come before the unlock bar, which takes the config it looks up, and before
// LocatePicture, which searches the entries it adds to the grid. The like button and gem counter
// need only the id and the player's data, so they are right even while the record is loading.
void PanelView_FeatureThemeDetailView::ShowTheme() {
    DataHelper::SetFeatureShownRedTip(s_curFeatureId);
    if (m_likeRoot) {
        m_likeRoot->m_isPraise = DataHelper::IsMyFavouriteFeature(s_curFeatureId);
        m_likeRoot->SetLikeDisplay(m_likeRoot->m_isPraise, false);
    }
    if (m_gemProp) {
        m_gemProp->SetShowNum(DataHelper::GetPropCount_Show(PropType::Gem));
    }
    Fill();
    if (unlockFeatureComp) {
        unlockFeatureComp->config = config;
        unlockFeatureComp->Refresh();
    }
    LocatePicture();
}

// Switches between the loading panel and the header with its list, depending on whether the
// theme's record is available. It can run several times per showing, because the load event calls
// it again.
void PanelView_FeatureThemeDetailView::Fill() {
    config = DataHelper::GetNetFeatureConfig(s_curFeatureId);
    const bool found = config != nullptr;
    if (m_loadingPanel) {
        m_loadingPanel->SetActive(!found);
    }
    if (featureTopPanelComp) {
        featureTopPanelComp->GetSceneObject()->SetActive(found);
    }
    if (listPanel) {
        listPanel->SetActive(found);
    }
    if (!found) {
        if (!s_curFeatureId.empty()) {
            // The completion callback is empty because the result is taken from
            // onAfterFinishLoadTargetFeatureConfig, whose handler calls Fill again.
            QD::NetConfigDataLoadHelper::LoadTargetFeatureConfig(s_curFeatureId,
                                                                 [](QD::NetLoadResponseType) {});
        }
        // The grid keeps its earlier entries here, hidden along with the list panel. LocatePicture
        // tests config, so it does not search them.
        return;
    }
    if (featureTopPanelComp) {
        featureTopPanelComp->config = config;
        featureTopPanelComp->RefreshTopPanel();
    }
    SetBottomPaddingByLock();
    RebuildGrid();
}

// Changes only the bottom padding, 360 for a locked theme and 50 otherwise, so the last row can
// scroll clear of the unlock bar. The other three sides keep what InitGrid set. It needs a
// non-null config and does not refresh the grid itself; callers do that afterwards.
void PanelView_FeatureThemeDetailView::SetBottomPaddingByLock() {
    if (!mGridView) {
        return;
    }
    Engine::RectOffset padding = mGridView->padding();
    padding.bottom = IsLocked(config.get()) ? kLockedBottomPadding : kUnlockedBottomPadding;
    mGridView->SetPadding(padding);
}

// Replaces all grid entries with the theme's pictures. It needs a non-null config, which Fill
// guarantees by returning early otherwise.
void PanelView_FeatureThemeDetailView::RebuildGrid() {
    if (!mGridView) {
        return;
    }
    mGridView->Clear();
    // One object is shared by all entries of this build.
    auto forShow = std::make_shared<ForShowEventData>(ForShowEventData{PicViewType::FeatureDetail, {}});
    const bool gemTheme = config->unlockType == QD::FeatureUnlockType::Gem;
    Engine::Ref<PanelView_FeatureThemeDetailView> self(this);
    auto onClick = [self](const GalleryListItemData::PicPtr& picture, int index) {
        if (self) {
            self->OnPictureClick(picture, index);
        }
    };
    // Stays true until a picture is actually added. If the first name in picList has no picture
    // data, the second becomes entry 0 and gets the mark instead, and only in a gem-priced theme.
    bool first = true;
    for (const std::string& name : config->picList) {
        GalleryListItemData::PicPtr picture = DataHelper::GetPicDataWithType(name, QD::PicTypeInUI::feature);
        if (!picture) {
            continue;
        }
        std::shared_ptr<GalleryListItemData> entry = std::make_shared<Feature_ScrollViewCustomItemData>(
            std::move(picture), itemSize, forShow, onClick, first && gemTheme);
        mGridView->AddData(std::make_shared<KavoFramWork::ScrollViewItemData>(
            FeaturePicListItem::kTemplateName, std::move(entry), itemSize));
        first = false;
    }
    // Scrolls back to the start only for a newly opened theme. Setting the flag afterwards means
    // that a later refill of the same theme leaves the position alone.
    if (!s_isSameData) {
        mGridView->ResetContentAnchoredPosition();
        s_isSameData = true;
    }
    mGridView->Refresh();
    // Called directly so the header matches the content position even if no scroll event follows
    // the rebuild.
    UpdateHeader();
}

void PanelView_FeatureThemeDetailView::UpdateHeader() {
    if (featureTopPanelComp && mGridView && mGridView->GetContent() != nullptr) {
        featureTopPanelComp->UpdateRectSizeWithContentPos(mGridView->GetContent()->GetAnchoredPosition());
    }
}

// Jumps to the picture named by the caller of ShowView, if there is one. A negative index means
// the theme has no such entry, and the list then stays where it is.
void PanelView_FeatureThemeDetailView::LocatePicture() {
    if (locationPic.empty() || !config || config->picList.empty() || !mGridView) {
        return;
    }
    const int index = ListScrollHelper::FindPictureEntry(*mGridView, locationPic);
    if (index >= 0) {
        mGridView->ScrollToItemImmediately(index);
        mGridView->Refresh();
        UpdateHeader();
    }
}

// Index 0 opens even in a locked theme; any other index in a locked theme goes to the price check
// instead of raising the picture click.
void PanelView_FeatureThemeDetailView::OnPictureClick(const GalleryListItemData::PicPtr& picture, int index) {
    if (!picture || !config) {
        return;
    }
    if (index != 0 && IsLocked(config.get())) {
        PriceCheck();
        return;
    }
    PictureItemClick::Raise(picture, PicViewType::FeatureDetail, this, std::nullopt, index);
}

// Needs a non-null config, which both callers check. It spends nothing: it either shows the tip or
// opens the unlock confirmation. At a price of 100, 99 gems give the tip and exactly 100 open the
// confirmation. VIP players are compared against their own price.
void PanelView_FeatureThemeDetailView::PriceCheck() {
    const FeatureUnlockData lockState = DataHelper::GetFeatureUnlokData(config.get());
    const int price = DataHelper::IsVip() ? lockState.GetVipPropPrice() : lockState.propPrice;
    if (DataHelper::GetPropCount_Show(PropType::Gem) < price) {
        PanelView_CommonTipView::ShowView(kNeedMoreGemsKey, {}, PanelView_CommonTipView::kDefaultShowTime);
        return;
    }
    PanelView_UnlockFeatureView::ShowView(config);
}

void PanelView_FeatureThemeDetailView::OnUnlockBtnClick() {
    // IsLock() is the window's own state, while IsLocked() is the theme's. A press is ignored if
    // the theme has been unlocked in the meantime.
    if (IsLock() || !config || !IsLocked(config.get())) {
        return;
    }
    PriceCheck();
}

void PanelView_FeatureThemeDetailView::OnGemPropClick() {
    Panel_AdGetGemView::ShowViewWithinDailyLimit();
}

// The argument is the state before the press: true removes the favourite, false records it. The
// button's display is not touched here but by the onFavouriteFeatureStatusChanged handler.
void PanelView_FeatureThemeDetailView::OnLikeClick(bool liked) {
    if (IsLock() || !config) {
        return;
    }
    if (liked) {
        DataHelper::RemoveFavouriteFeature(config->featureId);
    } else {
        DataHelper::RecordFavouriteFeature(config->featureId);
    }
}

// Registers the handlers for one showing. They capture the raw window pointer, so they rely on
// m_Subscriptions being cleared when the window hides.
void PanelView_FeatureThemeDetailView::Subscribe() {
    m_Subscriptions.push_back(GameResponse::Iap::onAfterVipLevelChanged.Subscribe(
        this, [this](const std::shared_ptr<KestinGame::VipLevelChangedArgs>&) {
            if (config && IsShown() && unlockFeatureComp) {
                unlockFeatureComp->Refresh();
            }
        }));
    m_Subscriptions.push_back(GameResponse::NetLoad::onAfterFinishLoadTargetFeatureConfig.Subscribe(
        this, [this](const std::shared_ptr<KestinGame::FinishLoadTargetFeatureConfigArgs>& args) {
            // Compared with s_curFeatureId rather than config, which is null while a theme is
            // loading. A late answer for a theme the player has already left is ignored.
            if (IsShown() && args && args->featureConfig &&
                args->featureConfig->featureId == s_curFeatureId) {
                Fill();
                if (unlockFeatureComp) {
                    unlockFeatureComp->config = config;
                    unlockFeatureComp->Refresh();
                }
            }
        }));
    m_Subscriptions.push_back(GameResponse::Data::onShowProxyChanged.Subscribe(
        this, [this](const std::shared_ptr<KestinGame::ShowProxyChangedArgs>&) {
            if (m_gemProp) {
                m_gemProp->SetShowNum(DataHelper::GetPropCount_Show(PropType::Gem));
            }
            if (unlockFeatureComp) {
                unlockFeatureComp->Refresh();
            }
        }));
    m_Subscriptions.push_back(GameResponse::Data::onFeatureStateChanged.Subscribe(
        this, [this](const std::shared_ptr<KestinGame::FeatureStateChangedArgs>& args) {
            // Only an unlock of the theme on display matters. The entries stay as they are; the
            // bar, the bottom padding (360 to 50) and the visible cells are brought up to date, so
            // the scroll position is not reset.
            if (!config || !IsShown() || !args || args->stateType != KestinGame::FeatureStateType::unlock ||
                args->featureId != config->featureId) {
                return;
            }
            if (unlockFeatureComp) {
                unlockFeatureComp->Refresh();
            }
            SetBottomPaddingByLock();
            if (mGridView) {
                mGridView->Refresh();
            }
        }));
    m_Subscriptions.push_back(GameResponse::Data::onPicUnlocked.Subscribe(
        this, [this](const std::shared_ptr<KestinGame::PicUnlockedArgs>&) {
            if (IsActive()) {
                RefreshVisible();
            }
        }));
    m_Subscriptions.push_back(GameResponse::Data::onFavouriteFeatureStatusChanged.Subscribe(
        this, [this](const std::shared_ptr<KestinGame::FavouriteFeatureStatusChanged>& args) {
            if (IsActive() && args && args->featureId == s_curFeatureId && m_likeRoot) {
                m_likeRoot->m_isPraise = args->isAdd;
                m_likeRoot->SetLikeDisplay(args->isAdd, true);
            }
        }));
}

void PanelView_FeatureThemeDetailView::OnBeforeHide(const KavoFramWork::UIWindowContextPtr&) {
    // Dropping the handles here keeps handlers from piling up, as every OnBeforeShow registers a
    // new set.
    m_Subscriptions.clear();
}

// Releases the header texture and the cells only after hiding, so the window still has its content
// while it slides out. The static theme id remains, which lets the next ShowView recognise the
// same theme.
void PanelView_FeatureThemeDetailView::OnAfterHide(const KavoFramWork::UIWindowContextPtr&) {
    if (featureTopPanelComp) {
        featureTopPanelComp->ReleseTexture();
    }
    if (mGridView) {
        mGridView->ClearImmediately();
    }
}

void PanelView_FeatureThemeDetailView::OnBackClick() {
    if (!IsLock()) {
        Hide(true);
    }
}

// Finds only cells currently shown. A picture that is in the theme but scrolled out of view gives
// null, and so does GetPictureRectTransform; MoveToListItem can bring it into view first.
FeaturePicListItem* PanelView_FeatureThemeDetailView::FindShownItem(const std::string& picName) const {
    return mGridView ? ListScrollHelper::FindShownCell<FeaturePicListItem>(*mGridView, picName) : nullptr;
}

Engine::RectTransform* PanelView_FeatureThemeDetailView::GetPictureRectTransform(
    const std::string& picNameID) {
    FeaturePicListItem* cell = FindShownItem(picNameID);
    return cell != nullptr ? cell->rectTransform() : nullptr;
}

// With an empty grid or a scroll tween already running, nothing happens and onFinish is not
// called, so callers must not depend on it.
void PanelView_FeatureThemeDetailView::ScrollToTop(std::function<void()> onFinish) {
    if (mGridView && mGridView->DataCount() > 0 && !mGridView->IsTweening()) {
        ListScrollHelper::ScrollToTop(*mGridView, std::move(onFinish));
    }
}

void PanelView_FeatureThemeDetailView::MoveToListItem(const std::string& picName) {
    if (!mGridView) {
        return;
    }
    const int index = ListScrollHelper::FindPictureEntry(*mGridView, picName);
    if (index >= 0) {
        // Stops any scrolling in progress first, so leftover movement does not carry the list away
        // from the target.
        mGridView->StopMovement();
        mGridView->ScrollToItemImmediately(index);
    }
}

void PanelView_FeatureThemeDetailView::RefreshVisible() {
    if (mGridView) {
        mGridView->RefreshItem();
    }
}

int PanelView_FeatureThemeDetailView::GetGemNum() const {
    return DataHelper::GetPropCount_Show(PropType::Gem);
}

void PanelView_FeatureThemeDetailView::EnterAnimation(const KavoFramWork::UIWindowContextPtr&,
                                                      std::function<void()> onComplete) {
    // Only the content panel slides, not the window root. onComplete is handed to the tween
    // helper, which also receives null if the panel was not bound.
    KavoFramWork::UITweenHelper::ScreenRightToCenter(contentPanel ? contentPanel->GetSceneObject() : nullptr,
                                                     nullptr, std::move(onComplete));
}

void PanelView_FeatureThemeDetailView::ExitAnimation(const KavoFramWork::UIWindowContextPtr&,
                                                     std::function<void()> onComplete) {
    KavoFramWork::UITweenHelper::ScreenCenterToRight(contentPanel ? contentPanel->GetSceneObject() : nullptr,
                                                     nullptr, std::move(onComplete));
}

}  // namespace PelkoParade::UI
