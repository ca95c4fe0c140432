/*
 * Fills a VerticalScrollRect with two kinds of rows and drives it from three buttons. OnInit binds
 * the list and the buttons once, while OnBeforeShow rebuilds the rows each time the window is
 * shown. The buttons try three ways of moving: straight to the top, a timed scroll and an
 * immediate jump.
 */
#include "framework/devtools/VScrollRectDemoWindow.h"

#include <functional>

#include "framework/ui/ScaleButton.h"
#include "framework/ui/UIResPathAttribute.h"

namespace KavoFramWork {

namespace {
[[maybe_unused]] const bool kDeclared = UIResPath<VScrollRectDemoWindow>("UI/Prefabs/VScrollRectDemoWindow");
}  // namespace

std::vector<VScrollRectDemoEntry> VScrollRectDemoWindow::GetShowData() {
    using Pair = std::pair<std::string, int>;
    // Fourteen entries that mix both alternatives of the variant, so both item kinds appear among
    // the first three rows.
    return {std::string("Ada"), std::string("Bruno"), Pair{"Clara", 2022},  std::string("Dmitri"),
            Pair{"Elif", 2021}, std::string("Farah"), std::string("Goran"), std::string("Hana"),
            Pair{"Ines", 2023}, std::string("Jonas"), std::string("Kiri"),  std::string("dog"),
            std::string("cat"), std::string("gogogo")};
}

void VScrollRectDemoWindow::OnInitProperty(UIWindowProperty& property) {
    property.windowType = UIWindowType::Popup;
    property.bgMaskMode = UIWindowBgMaskMode::Normal;
}

void VScrollRectDemoWindow::OnInit() {
    vsr = BindField<VerticalScrollRect>("Panel/vsr");
    if (VerticalScrollRect* list = vsr.Get()) {
        list->Init(1.0f);
    }
    Engine::Ref<VScrollRectDemoWindow> self(this);
    // Joins a button path to an action and skips a path that yields no button. The listener copies
    // self and action, because the locals of OnInit are gone by the time of a click.
    auto bind = [&](const char* path, std::function<void(VScrollRectDemoWindow&)> action) {
        if (auto* button = BindField<ScaleButton>(path)) {
            button->GetOnClick().AddListener([self, action] {
                if (self) {
                    action(*self);
                }
            });
        }
    };
    bind("Panel/Buttons/btn_0", [](VScrollRectDemoWindow& window) { window.GoTop(); });
    // Rows 5 and 6 both lie inside the fourteen entries of GetShowData; a shorter list would need
    // other numbers.
    bind("Panel/Buttons/btn_1", [](VScrollRectDemoWindow& window) { window.ScrollToRow(5, 1.0f); });
    bind("Panel/Buttons/btn_2", [](VScrollRectDemoWindow& window) { window.JumpToRow(6); });
}

void VScrollRectDemoWindow::OnBeforeShow(const UIWindowContextPtr& showData) {
    BaseWindow::OnBeforeShow(showData);
    VerticalScrollRect* list = vsr.Get();
    if (list == nullptr) {
        return;
    }
    // Emptied first, so that showing the window again does not append the entries a second time.
    list->ClearAll();
    for (const VScrollRectDemoEntry& entry : GetShowData()) {
        // The alternative held picks the item name: "Ada" becomes an Item0, Clara with 2022 an
        // Item1. The entry itself goes along as the data of the row.
        list->AppendItem(std::holds_alternative<std::string>(entry) ? "Item0" : "Item1", entry);
    }
    list->Refresh(VerticalScrollRect::RefreshMode::Max);
}

void VScrollRectDemoWindow::GoTop() {
    VerticalScrollRect* list = vsr.Get();
    if (list == nullptr || list->GetContent() == nullptr) {
        return;
    }
    Engine::RectTransform* content = list->GetContent();
    // Only y is reset; x keeps its value. The refresh follows the move so that it works from the
    // new position.
    content->SetAnchoredPosition({content->GetAnchoredPosition().x, 0});
    list->Refresh(VerticalScrollRect::RefreshMode::Max);
    // Ends a scroll still under way, which could otherwise carry the content off the top again.
    list->StopMovement();
}

void VScrollRectDemoWindow::ScrollToRow(int row, float seconds) {
    if (VerticalScrollRect* list = vsr.Get()) {
        list->ScrollToIndex(row, seconds, nullptr);
    }
}

void VScrollRectDemoWindow::JumpToRow(int row) {
    if (VerticalScrollRect* list = vsr.Get()) {
        // Movement is stopped before the jump, so that an earlier scroll does not go on from the
        // new place.
        list->StopMovement();
        list->ScrollToValueImmediately(static_cast<float>(row));
    }
}

}  // namespace KavoFramWork
