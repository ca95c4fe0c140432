/*
 * Turns a scene object into one tab that reports its own page type when clicked and recolours
 * itself when told the current type. A click does not change the look: the owner must call
 * SetSelect on every tab, or two could appear selected.
 */
#include "screens/gallery/PaintedTagComp.h"

#include "engine/ui/RectTransform.h"
#include "framework/core/tools/ColorTools.h"
#include "screens/flow/UIChild.h"

namespace PelkoParade::UI {

void PaintedTagComp::Init(PaintTagType type, float width, std::function<void(PaintTagType)> handler) {
    m_type = type;
    clickHandle = std::move(handler);
    selectColor = KavoFramWork::ColorTools::ParseColor24("#282828", 1);
    selectedBg = UIChild::Object(*this, "Selected");
    txt = UIChild::Get<Engine::Text>(*this, "Label");
    auto* rect = static_cast<Engine::RectTransform*>(GetTransform());
    // Only the width is replaced; the height stays as laid out.
    rect->SetSizeDelta({width, rect->GetSizeDelta().y});
    UIChild::OnClick(UIChild::Get<Engine::Button>(*this, "Button"), this, &PaintedTagComp::OnClick);
}

void PaintedTagComp::SetSelect(PaintTagType current) {
    const bool selected = current == m_type;
    if (selectedBg) {
        selectedBg->SetActive(selected);
    }
    if (txt) {
        txt->SetColor(selected ? selectColor : unSelectColor);
    }
}

void PaintedTagComp::OnClick() {
    if (clickHandle) {
        clickHandle(m_type);
    }
}

}  // namespace PelkoParade::UI
