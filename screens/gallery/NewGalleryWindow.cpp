/*
 * Connects the library page's list, gem counter and top banner to the game's events. PanelInit
 * finds the children and subscribes, and OnPanelInitEnd then sizes the header and sets up the list
 * from its height, so the two must run in that order. Events that change the list's content go
 * through MarkDirty, and RerfreshAllUI spends the flag on a rebuild or else refreshes the visible
 * cells. Update separately ties the banner's position to the list's scroll position.
 */
#include "screens/gallery/NewGalleryWindow.h"

#include "data/manager/DataHelper.h"
#include "data/net/ContentServerState.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/tools/GameUtil.h"
#include "screens/flow/Panel_AdGetGemView.h"
#include "screens/flow/UIChild.h"
#include "screens/gallery/GameMainWindow.h"

namespace PelkoParade::UI {

using KestinGame::GameResponse;
using QD::DataHelper;

void NewGalleryWindow::PanelInit() {
    s_instance = this;
    topRect = UIChild::Get<Engine::RectTransform>(*this, "Header");
    m_gemProp = UIChild::Get<PopBaseComponent>(*this, "Header/Gems");
    m_singlePicList = UIChild::Get<GallerySinglePicList>(*this, "Gallery");
    m_topBanner = UIChild::Optional<TopBanner>(*this, "TopBanner");
    m_Subscriptions.push_back(GameResponse::Common::onAfterEnterTomorrow.Subscribe(
        this, [this](const std::shared_ptr<KestinGame::EnterTomorrowArgs>&) { MarkDirty(); }));
    m_Subscriptions.push_back(GameResponse::Data::onShowProxyChanged.Subscribe(
        this, [this](const std::shared_ptr<KestinGame::ShowProxyChangedArgs>&) { RefreshMagicNum(); }));
    m_Subscriptions.push_back(GameResponse::NetLoad::onAfterFinishLoadNetPictureDataList.Subscribe(
        this, [this](const std::shared_ptr<KestinGame::FinishLoadNetPictureDataListArgs>& args) {
            // The list shows the class with this id, so pages loaded for other classes leave it
            // untouched.
            if (args && args->picClassId == QD::GlobalConst::kPicClassId_All) {
                MarkDirty();
            }
        }));
    // The list's no-network row comes and goes with the server's answers.
    m_Subscriptions.push_back(QD::ContentServerState::onChanged.Subscribe(this, [this] { MarkDirty(); }));
    m_Subscriptions.push_back(GameResponse::Data::onPicUnlocked.Subscribe(
        this, [this](const std::shared_ptr<KestinGame::PicUnlockedArgs>&) {
            // Nothing is remembered for a hidden page, as OnBeforeShow refreshes the cells anyway.
            if (GetSceneObject()->GetActiveInHierarchy()) {
                RerfreshAllUI();
            }
        }));
}

void NewGalleryWindow::OnPanelInitEnd() {
    // Must precede InitList, which takes the header's height as the list's top padding.
    AdaptHeader();
    if (m_topBanner) {
        m_topBanner->Init();
    }
    if (m_singlePicList) {
        m_singlePicList->Init();
        const GameMainWindow* main = GameMainWindow::instance();
        m_singlePicList->InitList(GallerySinglePicList::ListType::all, GetListTopPadding(),
                                  main != nullptr ? main->GetBottomMenuHeight() : 0.0f);
        // The page is looked up at each call rather than captured, so the list gets null once the
        // page is gone. The cast selects the agent base of a class with several bases, and a null
        // pointer stays null through it.
        m_singlePicList->SetPictureWindow([] { return static_cast<IPictureWindowAgent*>(m_instance()); });
        m_singlePicList->SetClassData(allClasInfo);
        m_singlePicList->Show(true);
    }
    if (m_gemProp) {
        m_gemProp->Init();
        Engine::Ref<NewGalleryWindow> self(this);
        m_gemProp->clickHandle = [self] {
            if (self) {
                self->OnGemPropClick();
            }
        };
    }
    RefreshMagicNum();
}

void NewGalleryWindow::AdaptHeader() {
    // The growth is added to the current size, so a second run would make the header 176 taller
    // instead of 88. A missing header leaves the flag unset, and a later call can still adapt it.
    if (m_haveAdapt || !topRect) {
        return;
    }
    m_haveAdapt = true;
    if (KavoFramWork::GameUtil::IsIPhoneX()) {
        topRect->SetSizeDelta(topRect->GetSizeDelta() + Engine::Vector2{0.0f, kNotchHeaderGrowth});
    }
}

void NewGalleryWindow::OnBeforeShow() {
    if (m_topBanner) {
        m_topBanner->Show(true);
    }
    RerfreshAllUI();
}

void NewGalleryWindow::OnAfterHide() {
    if (m_topBanner) {
        m_topBanner->Hide(true);
    }
}

void NewGalleryWindow::Update() {
    GalleryScrollView* list = m_singlePicList ? m_singlePicList->scrollView() : nullptr;
    Engine::RectTransform* content = list != nullptr ? list->GetContent() : nullptr;
    Engine::RectTransform* banner = m_topBanner ? m_topBanner->rectTransform() : nullptr;
    if (content != nullptr && banner != nullptr) {
        Engine::Vector2 at = content->GetAnchoredPosition();
        // The banner takes the content's x and its y clamped at zero: a content y of 120 moves the
        // banner to 120, while -40, the list pulled below its top, leaves it at 0.
        banner->SetAnchoredPosition({at.x, at.y > 0.0f ? at.y : 0.0f});
    }
}

void NewGalleryWindow::SetToTop() {
    if (m_singlePicList) {
        m_singlePicList->ScrollToTop([] {});
    }
}

Engine::RectTransform* NewGalleryWindow::GetPictureRectTransform(const std::string& picNameID) {
    GalleryMainListItem* cell = GetShownListPictureItem(picNameID);
    return cell != nullptr ? cell->rectTransform() : nullptr;
}

GalleryMainListItem* NewGalleryWindow::GetShownListPictureItem(const std::string& picName) const {
    return m_singlePicList ? m_singlePicList->FindShownListItem(picName) : nullptr;
}

float NewGalleryWindow::GetListTopPadding() const {
    return topRect ? topRect->GetRect().height : 0.0f;
}

void NewGalleryWindow::RefreshMagicNum() {
    if (m_gemProp) {
        m_gemProp->SetShowNum(DataHelper::GetPropCount_Show(KestinGame::PropType::Gem));
    }
}

void NewGalleryWindow::MarkDirty() {
    m_IsDirty = true;
    if (GetSceneObject()->GetActiveInHierarchy()) {
        RerfreshAllUI();
    }
}

// Without a list this returns before touching the flag, so a pending rebuild is not lost.
void NewGalleryWindow::RerfreshAllUI() {
    if (!m_singlePicList) {
        return;
    }
    if (m_IsDirty) {
        m_IsDirty = false;
        m_singlePicList->RefreshSubList();
    } else {
        m_singlePicList->RefrehsVisible();
    }
}

void NewGalleryWindow::OnGemPropClick() {
    Panel_AdGetGemView::ShowViewWithinDailyLimit();
}

}  // namespace PelkoParade::UI
