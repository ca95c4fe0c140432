/*
 * Keeps a strip of tabs and a view of swipeable pages on the same type, held in curType. Both
 * follow the order of allPaintedTagTypes, so a type's place in that array is also its page index.
 * OnPanelInitEnd sets up the tabs and the scroll listener, and OnBeforeShow fills the pages. From
 * then on, page scrolls report back through OnBeginScroll, which updates curType and the tabs.
 */
#include "screens/gallery/NewPaintedWindow.h"

#include <algorithm>
#include <iterator>

#include "framework/core/tools/GameUtil.h"
#include "framework/ui/ScrollViewItemData.h"
#include "screens/flow/Panel_GameSetting.h"
#include "screens/flow/UIChild.h"
#include "screens/gallery/GameMainWindow.h"
#include "screens/gallery/MyPaintListItem.h"
#include "screens/gallery/PaintedFeatureList.h"
#include "screens/gallery/PaintedSinglePicList.h"

namespace PelkoParade::UI {

float NewPaintedWindow::BottomMenuHeight() {
    const GameMainWindow* main = GameMainWindow::instance();
    return main != nullptr ? main->GetBottomMenuHeight() : 0.0f;
}

void NewPaintedWindow::OnPanelInitEnd() {
    topPanel = UIChild::Get<Engine::RectTransform>(*this, "Header");
    catalogTagRoot = UIChild::Get<Engine::RectTransform>(*this, "Header/Tabs");
    multPageList = UIChild::Get<KavoFramWork::PageView>(*this, "Pages");
    if (topPanel && KavoFramWork::GameUtil::IsIPhoneX()) {
        topPanel->SetSizeDelta(topPanel->GetSizeDelta() + Engine::Vector2{0.0f, kNotchHeaderGrowth});
    }
    InitTabs();
    if (multPageList) {
        multPageList->Init();
        Engine::Ref<NewPaintedWindow> self(this);
        multPageList->OnBeginScrollToItem.AddListener([self](KavoFramWork::ScrollViewItem* target) {
            if (self) {
                self->OnBeginScroll(target);
            }
        });
    }
    UIChild::OnClick(UIChild::Get<Engine::Button>(*this, "Header/Settings"), this,
                     &NewPaintedWindow::OpenSettings);
}

void NewPaintedWindow::OpenSettings() {
    Panel_GameSetting::ShowView();
}

void NewPaintedWindow::InitTabs() {
    if (!catalogTagRoot) {
        return;
    }
    Engine::SceneObject* root = catalogTagRoot->GetSceneObject();
    const float ratio = KavoFramWork::GameUtil::GetCanvasRatio().x;
    float width = 0.0f;
    Engine::Ref<NewPaintedWindow> self(this);
    for (std::size_t i = 0; i < root->GetChildCount(); ++i) {
        auto* tab = root->GetChild(i)->GetComponent<PaintedTagComp>();
        if (tab == nullptr) {
            continue;
        }
        // The number of tabs found so far is the index into the types, not i, because children
        // without a tab component are skipped. If child 0 is a plain decoration, the tab at child
        // 1 still gets the first type. Tabs beyond the last type are hidden.
        if (catalogTagList.size() >= std::size(allPaintedTagTypes)) {
            tab->GetSceneObject()->SetActive(false);
            continue;
        }
        // Widths scale with the canvas: a 200 wide tab at ratio 1.2 becomes 240, and two of them
        // make the root 480 wide.
        const float tabWidth =
            static_cast<Engine::RectTransform*>(tab->GetTransform())->GetRect().width * ratio;
        tab->Init(allPaintedTagTypes[catalogTagList.size()], tabWidth, [self](PaintTagType type) {
            if (self) {
                self->OnClickCatalog(type);
            }
        });
        width += tabWidth;
        catalogTagList.emplace_back(tab);
    }
    catalogTagRoot->SetSizeDelta({width, catalogTagRoot->GetSizeDelta().y});
}

void NewPaintedWindow::OnBeforeShow() {
    if (!multPageList) {
        return;
    }
    // When nothing is dirty the page entries are kept and just refreshed.
    if (!m_IsDirty) {
        multPageList->Refresh();
        return;
    }
    m_IsDirty = false;
    multPageList->Clear();
    for (PaintTagType type : allPaintedTagTypes) {
        // The bare type is the page's data, and OnBeginScroll reads it back with a cast to exactly
        // that type; wrapping it differently would stop the tabs from following.
        multPageList->AddData(std::make_shared<KavoFramWork::ScrollViewItemData>(
            type == PaintTagType::favorite ? PaintedFeatureList::kTemplateName
                                           : PaintedSinglePicList::kTemplateName,
            type));
    }
    multPageList->Refresh();
    // Returns to the current type without animation, so a rebuild doesn't change the selected
    // page. It needs the entries added above.
    ScrollToOneTagType(curType, false);
}

// A type outside the array is ignored. The immediate jump selects the tabs itself, while the
// animated one leaves that to OnBeginScroll.
void NewPaintedWindow::ScrollToOneTagType(PaintTagType type, bool animate) {
    const auto* found = std::find(std::begin(allPaintedTagTypes), std::end(allPaintedTagTypes), type);
    if (found == std::end(allPaintedTagTypes) || !multPageList) {
        return;
    }
    const int index = static_cast<int>(found - std::begin(allPaintedTagTypes));
    curType = type;
    if (!animate) {
        SelectTabs();
        multPageList->ScrollToItemImmediately(index);
        return;
    }
    multPageList->ScrollToItem(index, nullptr);
}

void NewPaintedWindow::OnBeginScroll(KavoFramWork::ScrollViewItem* target) {
    if (target == nullptr) {
        return;
    }
    // The type comes from the target page, so the tabs also follow scrolls that did not start in
    // ScrollToOneTagType.
    if (const auto* type = std::any_cast<PaintTagType>(&target->myData())) {
        curType = *type;
        SelectTabs();
    }
}

void NewPaintedWindow::SelectTabs() {
    for (const Engine::Ref<PaintedTagComp>& tab : catalogTagList) {
        if (tab) {
            tab->SetSelect(curType);
        }
    }
}

// A dynamic_cast of null gives null, so without a current page both branches are passed over.
void NewPaintedWindow::SetToTop() {
    KavoFramWork::ScrollViewItem* page = multPageList ? multPageList->mainItem() : nullptr;
    if (auto* pictures = dynamic_cast<PaintedSinglePicList*>(page)) {
        pictures->ScrollToTop();
    } else if (auto* themes = dynamic_cast<PaintedFeatureList*>(page)) {
        themes->ScrollToTop();
    }
}

Engine::RectTransform* NewPaintedWindow::GetPictureRectTransform(const std::string& picNameID) {
    Engine::RectTransform* found = nullptr;
    if (multPageList) {
        multPageList->ForeachItem([&found, &picNameID](KavoFramWork::ScrollViewItem& page) {
            auto* pictures = dynamic_cast<PaintedSinglePicList*>(&page);
            MyPaintListItem* cell =
                pictures != nullptr && found == nullptr ? pictures->FindShownListItem(picNameID) : nullptr;
            if (cell != nullptr) {
                found = cell->rectTransform();
            }
        });
    }
    return found;
}

float NewPaintedWindow::HeaderHeight() const {
    return topPanel ? topPanel->GetRect().height : 0.0f;
}

Engine::Vector2 NewPaintedWindow::PageSize() const {
    Engine::RectTransform* viewport = multPageList ? multPageList->GetViewport() : nullptr;
    if (viewport == nullptr) {
        return {};
    }
    const Engine::Rect rect = viewport->GetRect();
    return {rect.width, rect.height};
}

}  // namespace PelkoParade::UI
