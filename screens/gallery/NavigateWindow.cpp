/*
 * Shows the bottom navigation bar and keeps its highlighted tab in step with the page the user
 * chose. OnInit makes a tab for each page the main window hosts, highlights Gallery and subscribes
 * to the navigation event. A tap does not move the highlight directly: it raises that event, and
 * this window's own subscription then changes the tab, so navigation started elsewhere through the
 * same event takes the same path. Opening the window with a tab type as its data selects that tab
 * as well.
 */
#include "screens/gallery/NavigateWindow.h"

#include <any>

#include "engine/assets/Instantiate.h"
#include "engine/platform/Application.h"
#include "framework/core/events/GameResponse.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIResPathAttribute.h"
#include "screens/gallery/GameMainWindow.h"

namespace PelkoParade::UI {

using KavoFramWork::UIManager;
using KestinGame::GameResponse;

namespace {

// The value is there for its initialiser, which ties the window type to its prefab path during
// static initialisation.
[[maybe_unused]] const bool kDeclared = KavoFramWork::UIResPath<NavigateWindow>("UI/Prefabs/NavigateWindow");

// The order here is the order of the tabs from left to right.
constexpr GameMainWindowNavigateType kNavigateTypes[] = {GameMainWindowNavigateType::Gallery,
                                                         GameMainWindowNavigateType::Mine};

}  // namespace

void NavigateWindow::OnInitProperty(KavoFramWork::UIWindowProperty& property) {
    property.windowType = KavoFramWork::UIWindowType::Normal2;
    property.bgMaskMode = KavoFramWork::UIWindowBgMaskMode::None;
}

void NavigateWindow::OnInit() {
    rect_bottomSpawn = BindField<Engine::RectTransform>("Bar");
    tabTemplate = BindObject("TabTemplate");
    if (rect_bottomSpawn && tabTemplate) {
        // The template stays hidden and serves for copying; each copy is switched on by itself in
        // BuildTabs.
        tabTemplate->SetActive(false);
        BuildTabs();
    }
    curSelectIndex = GameMainWindowNavigateType::Gallery;
    // Copies start with whatever look the template has, so each tab is set once to match the
    // selection.
    RefreshImmediately();
    m_NavigateClick = GameResponse::UI::onUserClickNavigate.Subscribe(
        this,
        [this](const std::shared_ptr<KestinGame::UserClickNavigateArgs>& arg) { OnUserClickNavigate(arg); });
}

// Relies on the main window already existing: without it no page counts as hosted and the bar
// stays empty.
void NavigateWindow::BuildTabs() {
    const float tabWidth = UIManager::Instance()->GetCanvasActiveSize().x * kTabWidthFactor;
    const GameMainWindow* main = GameMainWindow::instance();
    dic.clear();
    std::vector<NavigateItem*> tabs;
    for (GameMainWindowNavigateType type : kNavigateTypes) {
        // A tab shows only for a page the main window hosts.
        if (main == nullptr || !main->HasPanel(type)) {
            continue;
        }
        Engine::SceneObject* copy =
            Engine::Instantiate(tabTemplate.Get(), rect_bottomSpawn->GetSceneObject());
        auto* item = copy != nullptr ? copy->GetComponent<NavigateItem>() : nullptr;
        if (item == nullptr) {
            continue;
        }
        copy->SetActive(true);
        // Init binds the label and the looks that SetItem fills in on the next call, so the two
        // cannot be swapped.
        item->Init();
        Engine::Ref<NavigateWindow> self(this);
        item->SetItem(type, tabWidth, [self](GameMainWindowNavigateType tapped) {
            if (self) {
                self->OnNavigateItemClick(tapped);
            }
        });
        // Tabs are found by type through this map; a type that was skipped has no entry, and
        // GetNavigateItem gives null for it.
        dic[type] = item;
        tabs.push_back(item);
    }
    // The tabs stand side by side, centred on the bar.
    const float start = -tabWidth * static_cast<float>(tabs.size() - 1) * 0.5f;
    // Two tabs of width 200 start at -100 and stand at -100 and 100; a single tab stands at 0.
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        tabs[i]->rect()->SetAnchoredPosition({start + tabWidth * static_cast<float>(i), 0.0f});
    }
}

void NavigateWindow::OnBeforeShow(const KavoFramWork::UIWindowContextPtr& showData) {
    if (!showData) {
        return;
    }
    // The pointer form of any_cast gives null for data of another type instead of throwing, and
    // the selection then stays as it was.
    if (const auto* type = std::any_cast<GameMainWindowNavigateType>(&showData->data())) {
        ChangePanel(*type, nullptr);
    }
}

NavigateItem* NavigateWindow::GetNavigateItem(GameMainWindowNavigateType type) const {
    auto found = dic.find(type);
    return found == dic.end() ? nullptr : found->second.Get();
}

void NavigateWindow::ChangePanel(GameMainWindowNavigateType targetType, std::function<void()> onTweenFinish) {
    // Choosing the tab that is already selected changes no look and runs the callback at once.
    if (targetType == curSelectIndex) {
        if (onTweenFinish) {
            onTweenFinish();
        }
        return;
    }
    // The old tab is looked up through curSelectIndex, so it must be unselected before the index
    // moves on. The index moves even if either tab was not built.
    if (NavigateItem* old = GetNavigateItem(curSelectIndex)) {
        old->SetAsUnSelectedState();
    }
    curSelectIndex = targetType;
    if (NavigateItem* selected = GetNavigateItem(curSelectIndex)) {
        selected->SetAsSelectedState();
    }
}

// Taps are refused while the main window is shown and still animating a change of page. If the
// manager or the main window does not exist there is nothing to wait for, and asking does not
// create a manager.
bool NavigateWindow::CanClick() const {
    UIManager* manager = UIManager::InstanceNotAutoCreate();
    const GameMainWindow* main = GameMainWindow::instance();
    return !(manager != nullptr && main != nullptr && manager->IsWindowShown<GameMainWindow>() &&
             main->OnPanelChangeAnimation());
}

void NavigateWindow::OnNavigateItemClick(GameMainWindowNavigateType type) {
    if (CanClick() && GameResponse::UI::onUserClickNavigate.HasSubscribers()) {
        auto args = std::make_shared<KestinGame::UserClickNavigateArgs>();
        args->type = type;
        GameResponse::UI::onUserClickNavigate.Invoke(args);
    }
}

// Sets every tab outright, unlike ChangePanel, which touches just the old and the new one.
void NavigateWindow::RefreshImmediately() {
    for (auto& [type, item] : dic) {
        if (!item) {
            continue;
        }
        if (type == curSelectIndex) {
            item->SetAsSelectedState();
        } else {
            item->SetAsUnSelectedState();
        }
    }
}

void NavigateWindow::OnUserClickNavigate(const std::shared_ptr<KestinGame::UserClickNavigateArgs>& arg) {
    if (arg && arg->type != curSelectIndex) {
        ChangePanel(arg->type, nullptr);
    }
}

void NavigateWindow::OnAndroidBackDown() {
    UIManager* manager = UIManager::InstanceNotAutoCreate();
    // The back key quits the application, but not while this window is locked or another window
    // lies on top.
    if (!IsLock() && manager != nullptr && manager->GetCurrentTopWindow() == this) {
        Engine::Application::Quit();
    }
}

}  // namespace PelkoParade::UI
