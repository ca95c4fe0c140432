#include "framework/ui/TextWidthCtrl.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace KavoFramWork {

void TextWidthCtrl::CheckInit() {
    if (m_IsInit) {
        return;
    }
    m_IsInit = true;
    m_text = GetComponent<Engine::Text>();
    m_layoutElement = GetComponent<Engine::LayoutElement>();
}

void TextWidthCtrl::Awake() {
    CheckInit();
    if (UseRectWidhtAsMax && m_text) {
        maxWidht = m_text->GetRectTransform().GetRect().width;
    }
}

void TextWidthCtrl::RefreshWidth() {
    CheckInit();
    if (maxWidht <= 0.0f || minWidht > maxWidht || !m_text) {
        return;
    }
    SetRectWidht(std::clamp(m_text->GetPreferredWidth(), minWidht, maxWidht));
}

void TextWidthCtrl::RefreshWidth(float max, float min) {
    CheckInit();
    maxWidht = max;
    if (min >= 0.0f) {
        minWidht = min;
    }
    RefreshWidth();
}

void TextWidthCtrl::SetRectWidht(float width) {
    if (m_text) {
        m_text->GetRectTransform().SetSizeWithCurrentAnchors(Engine::RectAxis::Horizontal, width);
    }
    if (m_layoutElement) {
        m_layoutElement->SetPreferredWidth(width);
    }
}

}  // namespace KavoFramWork
