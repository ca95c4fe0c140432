/*
 * Builds a list of rows from the current developer options when the window is initialised, and
 * keeps their texts up to date while it is shown. Text and number options leave a Row holding a
 * copy of the option and its label; actions become plain buttons with no row. Labels start empty
 * and are filled by RefreshTexts, which runs on showing, after a step and whenever DevOptions
 * reports a property change. The option list is not read again after initialisation, so later
 * additions do not appear in an already built window.
 */
#include "framework/devtools/DevConsoleWindow.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "framework/devtools/DevFont.h"
#include "framework/devtools/DevOptions.h"
#include "framework/ui/UIResPathAttribute.h"

namespace KavoFramWork {

namespace {

// The constant is never read; it exists so that the UIResPath call runs during static
// initialisation and links the window type to its prefab path.
[[maybe_unused]] const bool kDeclared = UIResPath<DevConsoleWindow>("UI/Prefabs/_Test/DevConsoleWindow");

constexpr Engine::Color kTextColor{0.92f, 0.93f, 0.95f, 1};
constexpr Engine::Color kCategoryColor{1.0f, 0.78f, 0.35f, 1};
constexpr Engine::Color kButtonColor{0.22f, 0.42f, 0.72f, 1};

Engine::SceneObject* MakeNode(const std::string& name, Engine::SceneObject* parent) {
    Engine::SceneObject* node = Engine::SceneObject::CreateWith<Engine::RectTransform>(name, parent);
    node->SetLayer(Engine::UISystem::kUILayer);
    return node;
}

}  // namespace

void DevConsoleWindow::OnInitProperty(UIWindowProperty& property) {
    property.windowType = UIWindowType::Debug;
    property.bgMaskMode = UIWindowBgMaskMode::Black;
}

void DevConsoleWindow::OnInit() {
    m_Content = BindObject("Panel/Scroll/Content");
    // Without the content node no rows are built, and RefreshTexts then has nothing to do.
    if (!m_Content) {
        return;
    }
    std::string category;
    for (const DevOptionInfo& option : DevOptions::Current().GetOptions()) {
        // A heading is added wherever the category differs from the previous option's, so the list
        // must keep a category's options together: A, A, B gives two headings, but A, B, A gives
        // three. Leading options with an empty category get none.
        if (option.category != category) {
            category = option.category;
            AddCategory(category);
        }
        AddRow(option);
    }
}

Engine::Text* DevConsoleWindow::AddText(Engine::SceneObject* parent, const std::string& text, int size,
                                        Engine::Color color) {
    auto* label = MakeNode("Text", parent)->AddComponent<Engine::Text>();
    label->SetFont(DevFont::Get());
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(Engine::TextAnchor::MiddleLeft);
    label->SetText(text);
    return label;
}

void DevConsoleWindow::AddCategory(const std::string& category) {
    AddText(m_Content.Get(), category, 44, kCategoryColor);
}

ScaleButton* DevConsoleWindow::AddButton(Engine::SceneObject* parent, const std::string& caption,
                                         float height) {
    Engine::SceneObject* node = MakeNode("Button", parent);
    node->AddComponent<Engine::Image>()->SetColor(kButtonColor);
    auto* button = node->AddComponent<ScaleButton>();
    auto* element = node->AddComponent<Engine::LayoutElement>();
    element->SetPreferredHeight(height);
    // The minimum width equals the height, so a short caption such as "+" still gets a button at
    // least as wide as it is high.
    element->SetMinWidth(height);
    Engine::Text* text = AddText(node, caption, 36, kTextColor);
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    auto& rect = text->GetRectTransform();
    // Anchors at opposite corners with a zero size delta stretch the caption over the whole
    // button, so it stays centred at whatever size the layout gives.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    return button;
}

void DevConsoleWindow::AddRow(const DevOptionInfo& option) {
    Engine::SceneObject* parent = m_Content.Get();
    if (option.kind == DevOptionInfo::Kind::Text) {
        m_Rows.push_back({option, AddText(parent, "", 34, kTextColor)});
        return;
    }
    if (option.kind == DevOptionInfo::Kind::Action) {
        // The listener owns a copy of the function, because the option reference need not outlive
        // this call.
        std::function<void()> invoke = option.invoke;
        AddButton(parent, option.displayName.Name, 90)->GetOnClick().AddListener([invoke] { invoke(); });
        return;
    }
    Engine::SceneObject* line = MakeNode("Number", parent);
    auto* layout = line->AddComponent<Engine::HorizontalLayoutGroup>();
    layout->SetSpacing(16);
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    // With forced expansion off, spare width goes to the label through its flexible width of 1,
    // and the two step buttons keep their preferred 120.
    layout->SetChildForceExpandWidth(false);
    line->AddComponent<Engine::LayoutElement>()->SetPreferredHeight(90);
    Engine::Text* label = AddText(line, "", 34, kTextColor);
    label->GetSceneObject()->AddComponent<Engine::LayoutElement>()->SetFlexibleWidth(1);
    m_Rows.push_back({option, label});
    for (double direction : {-1.0, 1.0}) {
        ScaleButton* button = AddButton(line, direction < 0 ? "-" : "+", 90);
        button->GetComponent<Engine::LayoutElement>()->SetPreferredWidth(120);
        // The click handler holds a Ref and tests it before use, so a click arriving after the
        // window is gone does nothing.
        Engine::Ref<DevConsoleWindow> self(this);
        DevOptionInfo copy = option;
        button->GetOnClick().AddListener([self, copy, direction] {
            if (self) {
                self->Step(copy, direction);
            }
        });
    }
}

void DevConsoleWindow::Step(const DevOptionInfo& option, double direction) {
    // Moves by one increment and stops at the limits: 9.5 with increment 1 and maximum 10 becomes
    // 10, and "+" then leaves it there.
    double value = std::clamp(option.getNumber() + direction * option.increment.Increment, option.range.Min,
                              option.range.Max);
    option.setNumber(static_cast<float>(value));
    // Refreshes all rows, not just this one, since other options' texts may depend on the number
    // just set.
    RefreshTexts();
}

std::string DevConsoleWindow::LabelOf(const DevOptionInfo& option) {
    if (option.kind == DevOptionInfo::Kind::Text) {
        return option.readText();
    }
    // Numbers show two decimals, so a value of 1.5 under the name Speed reads "Speed: 1.50".
    return fmt::format("{}: {:.2f}", option.displayName.Name, option.getNumber());
}

void DevConsoleWindow::RefreshTexts() {
    for (Row& row : m_Rows) {
        if (Engine::Text* label = row.label.Get()) {
            label->SetText(LabelOf(row.option));
        }
    }
}

void DevConsoleWindow::OnBeforeShow(const UIWindowContextPtr& showData) {
    BaseWindow::OnBeforeShow(showData);
    Engine::Ref<DevConsoleWindow> self(this);
    // Subscribed before the options are told that the panel is visible, so that a change raised by
    // that call already reaches the labels.
    m_PropertyChanged =
        DevOptions::Current().PropertyChanged.Subscribe([self](DevOptions* const&, const std::string&) {
            if (self) {
                self->RefreshTexts();
            }
        });
    DevOptions::Current().OnPanelVisibilityChanged(true);
    RefreshTexts();
}

void DevConsoleWindow::OnAfterHide(const UIWindowContextPtr& hideData) {
    BaseWindow::OnAfterHide(hideData);
    // Drops the subscription taken in OnBeforeShow before announcing the panel as hidden, so a
    // hidden window does not keep refreshing its labels.
    m_PropertyChanged = Subscription();
    DevOptions::Current().OnPanelVisibilityChanged(false);
}

}  // namespace KavoFramWork
