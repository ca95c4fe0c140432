/*
 * Runs a single tab: it binds the tab's parts, writes a name into both of its labels, sizes the
 * tab to the text and passes taps on with that name. Init comes first, as SetItem returns 0 and
 * SetClick does nothing without it. The selected state has no field of its own; SetState switches
 * scene objects on and off, and IsSelected reads it back from them.
 */
#include "screens/gallery/MyCategoryItem.h"

#include <algorithm>

#include "framework/ui/LocalizationAgent.h"
#include "screens/flow/UIChild.h"
#include "screens/gallery/MyCategoryBar.h"

namespace PelkoParade::UI {

MyCategoryItem* MyCategoryItem::Init(MyCategoryBar* bar) {
    categoryBar = bar;
    // The parts are looked up on the first call, while the tap area below is stretched on each
    // call that has a bar.
    if (!m_haveInit) {
        m_haveInit = true;
        m_rect = static_cast<Engine::RectTransform*>(GetSceneObject()->GetTransform());
        m_element = GetSceneObject()->GetOrAddComponent<Engine::LayoutElement>();
        m_selectText = UIChild::Get<Engine::Text>(*this, "Select");
        m_normalText = UIChild::Get<Engine::Text>(*this, "Normal");
        m_selectImg = UIChild::Optional<Engine::Image>(*this, "SelectImg");
        m_btn = UIChild::Get<Engine::Button>(*this, "Button");
        rect_btn =
            m_btn ? static_cast<Engine::RectTransform*>(m_btn->GetSceneObject()->GetTransform()) : nullptr;
    }
    if (rect_btn && bar) {
        // With a spacing of 30 the button reaches 15 past each side of the tab, so the areas of
        // two neighbours meet in the middle of the gap. Anchors from 0 to 1 make it follow the
        // tab's width.
        float half = bar->Spacing() / 2.0f;
        rect_btn->SetAnchorMin({0, 0});
        rect_btn->SetAnchorMax({1, 1});
        rect_btn->SetOffsetMin({-half, 0});
        rect_btn->SetOffsetMax({half, 0});
    }
    return this;
}

// A label of 200 gives 240; a label of 60 gives 100, raised to the minimum of 120.
float MyCategoryItem::TabWidth(float labelPreferredWidth) {
    return std::max(labelPreferredWidth + m_wing, m_minH);
}

float MyCategoryItem::SetItem(const std::string& name) {
    if (!m_haveInit) {
        return 0.0f;
    }
    m_showStr = name;
    // Both labels get the text, so SetState has nothing to do but switch between them.
    for (Engine::Text* label : {m_selectText.Get(), m_normalText.Get()}) {
        if (label) {
            label->SetFontSize(m_fontSize);
            KavoFramWork::LocalizationAgent::SetLocalizationText(label, name);
        }
    }
    // The width is taken from the label showing now; with neither label bound it falls to the
    // minimum.
    Engine::Text* shown = m_selectText && m_selectText->GetSceneObject()->GetActiveSelf()
                              ? m_selectText.Get()
                              : m_normalText.Get();
    float width = TabWidth(shown ? shown->GetPreferredWidth() : 0.0f);
    if (m_element) {
        m_element->SetMinWidth(width);
    }
    return width;
}

void MyCategoryItem::SetClick(std::function<void(const std::string&)> action) {
    if (!m_btn) {
        return;
    }
    // Tabs are reused and given a handler on each SetData, so without this one tap would be
    // reported several times.
    m_btn->GetOnClick().RemoveAllListeners();
    if (action) {
        // The name is read at the tap, so a tab that was renamed reports its current name.
        Engine::Ref<MyCategoryItem> self(this);
        m_btn->GetOnClick().AddListener([self, action] {
            if (MyCategoryItem* item = self.Get()) {
                action(item->m_showStr);
            }
        });
    }
}

void MyCategoryItem::SetState(bool selected) {
    if (m_selectText) {
        m_selectText->GetSceneObject()->SetActive(selected);
    }
    if (m_normalText) {
        m_normalText->GetSceneObject()->SetActive(!selected);
    }
    if (m_selectImg) {
        m_selectImg->GetSceneObject()->SetActive(selected);
    }
}

bool MyCategoryItem::IsSelected() const {
    return m_selectText && m_selectText->GetSceneObject()->GetActiveSelf();
}

float MyCategoryItem::Width() const {
    return m_element ? m_element->GetMinWidth() : 0.0f;
}

}  // namespace PelkoParade::UI
