/*
 * Shows the picture classes as a grid of pooled cards. Class list changes only set a dirty flag;
 * RerfreshAllUI, run before each show or at once while the window is active, then either rebuilds
 * the grid or refreshes the cards in place. Live cards sit in m_listItems and hidden spare ones in
 * cacheList. The flag starts true, so the first show builds the grid.
 */
#include "screens/gallery/CategoryWindow.h"

#include <cmath>

#include "data/manager/DataHelper.h"
#include "engine/assets/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/tools/GameUtil.h"
#include "screens/flow/UIChild.h"
#include "screens/gallery/GameMainWindow.h"
#include "screens/gallery/ListSizeHelper.h"
#include "screens/gallery/PanelView_FeatureListView.h"
#include "screens/gallery/Panel_CategoryPicListView.h"

namespace PelkoParade::UI {

using QD::DataHelper;

void CategoryWindow::OnPanelInitEnd() {
    topPanel = UIChild::Get<Engine::RectTransform>(*this, "Header");
    listPanel = UIChild::Get<Engine::RectTransform>(*this, "List");
    m_scrollRect = UIChild::Get<Engine::ScrollRect>(*this, "List");
    m_listContent = UIChild::Get<Engine::GridLayoutGroup>(*this, "List/Viewport/Content");
    itemTemplate = UIChild::Object(*this, "List/Template");
    if (itemTemplate) {
        itemTemplate->SetActive(false);
    }
    Layout();
    m_ClassListChanged = KestinGame::GameResponse::Data::onPicClassListChanged.Subscribe(
        this, [this](const std::shared_ptr<KestinGame::PicClassListChangedArgs>&) { MarkDirty(); });
}

// Fits header, list and grid to the device. The notch growth is added to the current header size,
// so this must run only once per window.
void CategoryWindow::Layout() {
    if (!topPanel || !listPanel || !m_listContent) {
        return;
    }
    if (KavoFramWork::GameUtil::IsIPhoneX()) {
        topPanel->SetSizeDelta(topPanel->GetSizeDelta() + Engine::Vector2{0.0f, kNotchGrowth});
    }
    const GameMainWindow* main = GameMainWindow::instance();
    // Read after the notch growth: a header of height 120 grows to 208, and the list then starts
    // 208 below the top.
    listPanel->SetOffsetMax({listPanel->GetOffsetMax().x, -topPanel->GetRect().height});
    listPanel->SetOffsetMin(
        {listPanel->GetOffsetMin().x, main != nullptr ? main->GetBottomMenuHeight() : 0.0f});
    const ListAdaptType adapt = ListSizeHelper::GetListAdaptType();
    const int side = static_cast<int>(ListSizeHelper::Get_Real_ListPadding_LR(adapt));
    const Engine::Vector2 spacing = ListSizeHelper::Get_Real_ListItem_Space(adapt);
    Engine::RectOffset padding = m_listContent->GetPadding();
    // Only the sides and the bottom are replaced, the top padding of the layout stays. The casts
    // cut fractions, so 23.7 becomes 23.
    padding.left = side;
    padding.right = side;
    padding.bottom = static_cast<int>(spacing.y);
    m_listContent->SetPadding(padding);
    m_listContent->SetConstraint(Engine::GridConstraint::FixedColumnCount);
    m_listContent->SetConstraintCount(adapt == ListAdaptType::pad ? 2 : 1);
    m_listContent->SetCellSize(ListSizeHelper::Get_Real_CategoryItem_Size(adapt));
    m_listContent->SetSpacing(spacing);
}

void CategoryWindow::SetToTop() {
    if (!m_scrollRect) {
        return;
    }
    // The tween callback holds its own reference and tests it on each step, since the scroll view
    // may go before the tween ends.
    Engine::Ref<Engine::ScrollRect> view = m_scrollRect;
    Engine::Tweens::Virtual(m_scrollRect->GetVerticalNormalizedPosition(), 1.0f, kToTopSeconds,
                            [view](float value) {
                                if (view) {
                                    view->SetVerticalNormalizedPosition(value);
                                }
                            })
        .SetTarget(GetSceneObject());
}

void CategoryWindow::MarkDirty() {
    m_IsDirty = true;
    // While hidden, only the flag is kept; several changes then cost one rebuild at the next show.
    if (GetSceneObject()->GetActiveInHierarchy()) {
        RerfreshAllUI();
    }
}

// Hands out a spare card if one is left, else a new copy of the template. Returns null when no
// card can be made.
CategoryItem* CategoryWindow::TakeCard() {
    while (!cacheList.empty()) {
        Engine::Ref<CategoryItem> card = cacheList.front();
        cacheList.erase(cacheList.begin());
        // Spare entries whose card no longer exists are dropped on the way.
        if (card) {
            return card.Get();
        }
    }
    if (!itemTemplate || !m_listContent) {
        return nullptr;
    }
    Engine::SceneObject* copy = Engine::Instantiate(itemTemplate.Get(), m_listContent->GetSceneObject());
    auto* card = copy != nullptr ? copy->GetComponent<CategoryItem>() : nullptr;
    if (card != nullptr) {
        // Only a new copy is initialized; a spare card still has its parts and subscriptions.
        card->Init();
    }
    return card;
}

void CategoryWindow::RerfreshAllUI() {
    // With an unchanged class list the cards keep their classes, and only covers and red dots are
    // brought up to date.
    if (!m_IsDirty) {
        for (const Engine::Ref<CategoryItem>& card : m_listItems) {
            if (card) {
                card->RefreshUI();
            }
        }
        return;
    }
    m_IsDirty = false;
    // All live cards go to the spare list before any is taken again. Going from 6 classes to 8
    // reuses 6 cards and copies 2; going from 6 to 4 leaves 2 hidden as spares.
    for (const Engine::Ref<CategoryItem>& card : m_listItems) {
        if (card) {
            card->ResetItem();
            card->GetSceneObject()->SetActive(false);
            cacheList.push_back(card);
        }
    }
    m_listItems.clear();
    // The tap handlers test this reference, so a tap does nothing once the window is gone.
    Engine::Ref<CategoryWindow> self(this);
    for (const QD::PictureClass& pictureClass : DataHelper::GetAllPicClass()) {
        CategoryItem* card = TakeCard();
        if (card == nullptr) {
            return;
        }
        card->GetSceneObject()->SetActive(true);
        card->SetItemData(pictureClass, [self](const QD::PictureClass& tapped) {
            if (self) {
                self->OnItemClick(tapped);
            }
        });
        m_listItems.emplace_back(card);
    }
}

void CategoryWindow::OnItemClick(const QD::PictureClass& pictureClass) {
    if (pictureClass.IsFeatureClass()) {
        PanelView_FeatureListView::ShowView(true);
        return;
    }
    Panel_CategoryPicListView::ShowView(true, pictureClass, true);
}

}  // namespace PelkoParade::UI
