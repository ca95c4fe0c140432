/*
 * Fills a scroll list by cloning row templates from the window's own prefab, and moves the list by
 * writing the content's anchored y. OnInit looks up the list and the template holder, which the
 * row building in OnBeforeShow and the three button actions rely on. Each show drops the earlier
 * rows, appends one per entry and then forces a layout pass, so that RowPosition reads laid-out
 * rectangles. m_Rows and m_RowTemplates grow and empty together, so an index means the same row in
 * both.
 */
#include "framework/core/devtools/VScrollRectDemoWindow.h"

#include <algorithm>

#include "engine/assets/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "framework/core/devtools/VScrollRectDemoWindowItem.h"
#include "framework/ui/UIResPathAttribute.h"

namespace KavoFramWork {

namespace {
// The constant is never read; it exists so that the call ties the window class to its prefab path
// during static initialization.
[[maybe_unused]] const bool kDeclared = UIResPath<VScrollRectDemoWindow>("UI/Prefabs/VScrollRectDemoWindow");
}  // namespace

std::vector<VScrollRectDemoEntry> VScrollRectDemoWindow::GetShowData() {
    using Pair = std::pair<std::string, int>;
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
    vsr = BindField<Engine::ScrollRect>("Panel/vsr");
    m_Templates = BindObject("Panel/Templates");
    // The listeners capture a Ref and test it at each click, so a click does nothing once the
    // window is gone.
    Engine::Ref<VScrollRectDemoWindow> self(this);
    auto bind = [&](const char* path, std::function<void(VScrollRectDemoWindow&)> action) {
        // A button missing from the prefab is skipped and the others are still bound.
        if (auto* button = BindField<Engine::Button>(path)) {
            button->GetOnClick().AddListener([self, action] {
                if (self) {
                    action(*self);
                }
            });
        }
    };
    bind("Panel/Buttons/btn_0", [](VScrollRectDemoWindow& window) { window.GoTop(); });
    // Rows count from 0, so 5 is the sixth entry, "Farah", and the 6 below is "Goran".
    bind("Panel/Buttons/btn_1", [](VScrollRectDemoWindow& window) { window.ScrollToRow(5, 1.0f); });
    bind("Panel/Buttons/btn_2", [](VScrollRectDemoWindow& window) { window.JumpToRow(6); });
}

void VScrollRectDemoWindow::OnBeforeShow(const UIWindowContextPtr& showData) {
    BaseWindow::OnBeforeShow(showData);
    ClearAll();
    std::vector<VScrollRectDemoEntry> entries = GetShowData();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const VScrollRectDemoEntry& entry = entries[i];
        // The alternative held by the variant picks the template: entry 0, the text "Ada", gets
        // Item0, and entry 2, the pair of "Clara" and 2022, gets Item1.
        AppendItem(std::holds_alternative<std::string>(entry) ? "Item0" : "Item1", static_cast<int>(i),
                   entry);
    }
    // Lays the new rows out at once, because RowPosition works from their positions and sizes.
    if (Engine::ScrollRect* list = vsr.Get(); list != nullptr && list->GetContent() != nullptr) {
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*list->GetContent());
    }
}

void VScrollRectDemoWindow::ClearAll() {
    for (const Engine::Ref<Engine::SceneObject>& row : m_Rows) {
        if (row) {
            Engine::Object::Destroy(row.Get());
        }
    }
    m_Rows.clear();
    m_RowTemplates.clear();
}

void VScrollRectDemoWindow::AppendItem(const std::string& templateName, int row,
                                       const VScrollRectDemoEntry& entry) {
    Engine::SceneObject* templates = m_Templates.Get();
    Engine::ScrollRect* list = vsr.Get();
    Engine::SceneObject* source = templates != nullptr ? templates->FindChild(templateName) : nullptr;
    // Returns before anything is recorded, so a missing template or list leaves both row vectors
    // at equal length.
    if (source == nullptr || list == nullptr || list->GetContent() == nullptr) {
        return;
    }
    Engine::SceneObject* item = Engine::Instantiate(source, list->GetContent()->GetSceneObject());
    auto* rowItem = item->AddComponent<VScrollRectDemoWindowItem>();
    // The text child is optional: without it txt_main stays empty and OnRefresh writes nothing,
    // but the row still counts.
    if (Engine::SceneObject* text = item->FindChild("txt_main")) {
        rowItem->txt_main = text->GetComponent<Engine::Text>();
    }
    rowItem->OnRefresh(row, entry);
    m_Rows.emplace_back(item);
    m_RowTemplates.push_back(templateName);
}

float VScrollRectDemoWindow::RowPosition(int row) const {
    Engine::ScrollRect* list = vsr.Get();
    // An index outside the list, or a row already destroyed, yields 0, which is the top of the
    // list. With all 14 entries present the valid rows are 0 to 13.
    if (list == nullptr || row < 0 || row >= static_cast<int>(m_Rows.size()) ||
        !m_Rows[static_cast<std::size_t>(row)]) {
        return 0.0f;
    }
    auto* rowRect =
        dynamic_cast<Engine::RectTransform*>(m_Rows[static_cast<std::size_t>(row)]->GetTransform());
    Engine::RectTransform* content = list->GetContent();
    auto* viewport = dynamic_cast<Engine::RectTransform*>(list->GetSceneObject()->GetTransform());
    // The row's upper edge as a distance below the content's origin, with y growing upwards. An
    // anchored y of -250 and a YMax of 50 give -(-250 + 50) = 200.
    float top = -(rowRect->GetAnchoredPosition().y + rowRect->GetRect().YMax());
    // Content shorter than the viewport would give a negative range, and std::clamp requires its
    // lower bound not to exceed the upper one. With content 1400 high and a viewport of 600 the
    // range is 800, so a row at 1000 stops at 800.
    float range = std::max(0.0f, content->GetRect().height - viewport->GetRect().height);
    return std::clamp(top, 0.0f, range);
}

void VScrollRectDemoWindow::GoTop() {
    if (Engine::ScrollRect* list = vsr.Get(); list != nullptr && list->GetContent() != nullptr) {
        Engine::RectTransform* content = list->GetContent();
        content->SetAnchoredPosition({content->GetAnchoredPosition().x, 0});
        list->StopMovement();
    }
}

void VScrollRectDemoWindow::ScrollToRow(int row, float seconds) {
    Engine::ScrollRect* list = vsr.Get();
    if (list == nullptr || list->GetContent() == nullptr) {
        return;
    }
    Engine::Ref<Engine::RectTransform> content(list->GetContent());
    // The target is worked out once, when the scroll starts. Getter and setter hold the content by
    // Ref because the tween can outlive this call and the window.
    Engine::Tweens::To<float>([content] { return content ? content->GetAnchoredPosition().y : 0.0f; },
                              [content](float y) {
                                  if (content) {
                                      content->SetAnchoredPosition({content->GetAnchoredPosition().x, y});
                                  }
                              },
                              RowPosition(row), seconds);
}

void VScrollRectDemoWindow::JumpToRow(int row) {
    Engine::ScrollRect* list = vsr.Get();
    if (list == nullptr || list->GetContent() == nullptr) {
        return;
    }
    // Stops any leftover movement first, so that it does not carry the list away from the row.
    list->StopMovement();
    Engine::RectTransform* content = list->GetContent();
    content->SetAnchoredPosition({content->GetAnchoredPosition().x, RowPosition(row)});
}

}  // namespace KavoFramWork
