/*
 * Keeps a settings row's switch and icon pair in step with one status and passes button presses to
 * the owner's handler. A press alone leaves the status as it is; only SetStatus changes it.
 */
#include "screens/flow/PaintSettingItem.h"

#include "screens/flow/UIChild.h"

namespace PelkoParade::UI {

void PaintSettingItem::Init() {
    m_itemToggle = UIChild::Get<SettingItemToggle>(*this, "Toggle");
    if (m_itemToggle) {
        m_itemToggle->Init();
    }
    m_iconOff = UIChild::OptionalObject(*this, "IconOff");
    // Without an "IconOff" the "Icon" is not looked up, so m_iconOn stays null and SetStatus
    // leaves the row's icon alone.
    m_iconOn = m_iconOff ? UIChild::Object(*this, "Icon") : nullptr;
    UIChild::OnClick(UIChild::Get<Engine::Button>(*this, "Button"), this, &PaintSettingItem::OnClick);
}

void PaintSettingItem::SetStatus(bool status, bool ani) {
    m_status = status;
    if (m_itemToggle) {
        m_itemToggle->SetStatus(status, ani);
    }
    if (m_iconOn && m_iconOff) {
        m_iconOn->SetActive(status);
        m_iconOff->SetActive(!status);
    }
}

void PaintSettingItem::OnClick() {
    if (btnHandler) {
        btnHandler();
    }
}

}  // namespace PelkoParade::UI
