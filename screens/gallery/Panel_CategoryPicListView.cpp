/*
 * Shows the pictures of one category in a popup that slides in from the right, leaving the list
 * itself to GallerySinglePicList. ShowView packs the category and a scroll-to-top flag into the
 * show data, and OnBeforeShow unpacks them, sets the title and hands the category to the list.
 * Game events are subscribed once in OnInit and stay registered while the window is hidden.
 * m_pictureClass is therefore emptied in OnAfterHide, which turns the refresh handlers into no-ops
 * until the next showing.
 */
#include "screens/gallery/Panel_CategoryPicListView.h"

#include "framework/core/events/GameResponse.h"
#include "framework/ui/LocalizationAgent.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIResPathAttribute.h"
#include "framework/ui/UITweenHelper.h"
#include "screens/flow/TopBarAdapt.h"
#include "screens/flow/UIChild.h"

namespace PelkoParade::UI {

using KestinGame::GameResponse;

namespace {
[[maybe_unused]] const bool kDeclared = KavoFramWork::UIResPath<Panel_CategoryPicListView>(
    "UI/Prefabs/GameMainView/CategoryWindow/Panel_CategoryPicListView");
}  // namespace

// The types stored here must match the any_casts in OnBeforeShow exactly: a PictureClass by value
// and a plain bool.
void Panel_CategoryPicListView::ShowView(bool ani, const QD::PictureClass& pictureClass, bool toTop) {
    auto showData = std::make_shared<KavoFramWork::UIWindowContextData>();
    showData->Set(kDataKey, pictureClass);
    showData->Set(kToTopKey, toTop);
    KavoFramWork::UIManager::Instance()->ShowWindow<Panel_CategoryPicListView>(ani, showData);
}

void Panel_CategoryPicListView::OnInitProperty(KavoFramWork::UIWindowProperty& property) {
    property.windowType = KavoFramWork::UIWindowType::Popup;
    property.bgMaskMode = KavoFramWork::UIWindowBgMaskMode::None;
}

void Panel_CategoryPicListView::OnInit() {
    content = BindField<Engine::RectTransform>("Content");
    topPanel = BindField<Engine::RectTransform>("Content/Top");
    title = BindField<Engine::Text>("Content/Top/Title");
    m_singlePicList = BindField<GallerySinglePicList>("Content/Gallery");
    // At the change of day the list is rebuilt only while a category is set.
    m_Subscriptions.push_back(GameResponse::Common::onAfterEnterTomorrow.Subscribe(
        this, [this](const std::shared_ptr<KestinGame::EnterTomorrowArgs>&) {
            if (m_pictureClass) {
                RefreshSubList();
            }
        }));
    m_Subscriptions.push_back(GameResponse::NetLoad::onAfterFinishLoadNetPictureDataList.Subscribe(
        this, [this](const std::shared_ptr<KestinGame::FinishLoadNetPictureDataListArgs>& args) {
            // Results for other categories are ignored. The check on m_pictureClass must come
            // first, because its id is read right after.
            if (m_pictureClass && args && args->picClassId == m_pictureClass->id) {
                RefreshSubList();
            }
        }));
    m_Subscriptions.push_back(GameResponse::Data::onPicUnlocked.Subscribe(
        this, [this](const std::shared_ptr<KestinGame::PicUnlockedArgs>&) {
            // Refreshes only the visible cells, since an unlock changes how a picture looks but
            // not which pictures the category holds.
            if (m_singlePicList) {
                m_singlePicList->RefrehsVisible();
            }
        }));
    s_instance = this;
}

void Panel_CategoryPicListView::OnInitEnd() {
    // The top bar is grown before its height is passed to InitList below; in the other order the
    // list would get the height from before the adjustment.
    TopBarAdapt::Grow(topPanel.Get(), *this);
    UIChild::OnClick(BindField<Engine::Button>("Content/Top/Close"), this,
                     &Panel_CategoryPicListView::OnCloseClick);
    if (m_singlePicList) {
        m_singlePicList->Init();
        m_singlePicList->InitList(GallerySinglePicList::ListType::normal,
                                  topPanel ? topPanel->GetRect().height : 0.0f, 0.0f);
        // The getter captures nothing and looks the window up at each call, so the list holds no
        // pointer to it. Casting a null instance to the interface still gives null.
        m_singlePicList->SetPictureWindow([] { return static_cast<IPictureWindowAgent*>(m_instance()); });
    }
}

void Panel_CategoryPicListView::OnBeforeShow(const KavoFramWork::UIWindowContextPtr& showData) {
    if (m_singlePicList) {
        m_singlePicList->Show(true);
    }
    // Emptied before the data is read, so missing or mistyped data leaves no category instead of
    // the previous one. Title and list data are then left alone, and the final RefreshSubList does
    // nothing.
    m_pictureClass.reset();
    bool toTop = false;
    if (showData) {
        const std::any stored = showData->Get(kDataKey);
        // The pointer form of any_cast gives null for an empty or differently typed value, so no
        // exception has to be handled.
        if (const auto* record = std::any_cast<QD::PictureClass>(&stored)) {
            m_pictureClass = *record;
        }
        const std::any flag = showData->Get(kToTopKey);
        if (const auto* value = std::any_cast<bool>(&flag)) {
            toTop = *value;
        }
    }
    // Without the flag, the content position is left untouched here.
    if (toTop && m_singlePicList && m_singlePicList->scrollView() != nullptr) {
        m_singlePicList->scrollView()->ResetContentAnchoredPosition();
    }
    if (m_pictureClass) {
        KavoFramWork::LocalizationAgent::SetLocalizationText(title.Get(), m_pictureClass->name);
        if (m_singlePicList) {
            // The list must receive its category before RefreshSubList below, which passes no
            // category of its own.
            m_singlePicList->SetClassData(*m_pictureClass);
        }
    }
    RefreshSubList();
}

// Does nothing until both the list and a category exist, so event handlers and OnBeforeShow can
// call it freely.
void Panel_CategoryPicListView::RefreshSubList() {
    if (m_singlePicList && m_pictureClass) {
        m_singlePicList->RefreshSubList();
    }
}

// Counterpart of OnBeforeShow: hides the list and drops the category, which keeps the day-change
// and load handlers idle while the window is closed.
void Panel_CategoryPicListView::OnAfterHide(const KavoFramWork::UIWindowContextPtr&) {
    if (m_singlePicList) {
        m_singlePicList->Hide(true);
    }
    m_pictureClass.reset();
}

void Panel_CategoryPicListView::OnCloseClick() {
    if (!IsLock()) {
        Hide(true);
    }
}

// Gives null when the picture has no cell on display, so callers must be ready for a missing
// rectangle.
Engine::RectTransform* Panel_CategoryPicListView::GetPictureRectTransform(const std::string& picNameID) {
    GalleryMainListItem* cell = GetShownListPictureItem(picNameID);
    return cell != nullptr ? cell->rectTransform() : nullptr;
}

GalleryMainListItem* Panel_CategoryPicListView::GetShownListPictureItem(const std::string& picName) const {
    return m_singlePicList ? m_singlePicList->FindShownListItem(picName) : nullptr;
}

// Moves only the content panel and passes onComplete on to the tween helper; ExitAnimation mirrors
// it.
void Panel_CategoryPicListView::EnterAnimation(const KavoFramWork::UIWindowContextPtr&,
                                               std::function<void()> onComplete) {
    KavoFramWork::UITweenHelper::ScreenRightToCenter(content ? content->GetSceneObject() : nullptr, nullptr,
                                                     std::move(onComplete));
}

void Panel_CategoryPicListView::ExitAnimation(const KavoFramWork::UIWindowContextPtr&,
                                              std::function<void()> onComplete) {
    KavoFramWork::UITweenHelper::ScreenCenterToRight(content ? content->GetSceneObject() : nullptr, nullptr,
                                                     std::move(onComplete));
}

}  // namespace PelkoParade::UI
