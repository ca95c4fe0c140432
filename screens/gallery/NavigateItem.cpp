/*
 * Drives one navigation tab, from its label and width to its look, red dot and taps. Init binds
 * the parts and has to run before SetItem, which picks the config row for a tab type and switches
 * on the look belonging to it. Later calls that select or unselect the tab work on the look of the
 * type stored by SetItem, and a tap hands that same type to the stored handler.
 */
#include "screens/gallery/NavigateItem.h"

#include "engine/ui/Button.h"
#include "framework/ui/LocalizationAgent.h"
#include "screens/flow/UIChild.h"

namespace PelkoParade::UI {

const std::map<GameMainWindowNavigateType, NavigateConfig>& NavigateItem::ConfigTable() {
    // Built once, on the first call, and shared by all tabs. Each row gives label key, skeleton
    // index, select animation and unselect animation, in the order of the struct's fields.
    static const std::map<GameMainWindowNavigateType, NavigateConfig> table{
        {GameMainWindowNavigateType::Gallery, {"Library", 0, "animation2", "animation"}},
        {GameMainWindowNavigateType::Mine, {"My Puzzles", 3, "animation2", "animation"}},
    };
    return table;
}

void NavigateItem::Init() {
    m_rect = static_cast<Engine::RectTransform*>(GetSceneObject()->GetTransform());
    txt_show = UIChild::Get<Engine::Text>(*this, "Label");
    btn_click = UIChild::Get<Engine::RectTransform>(*this, "Button");
    redPoint = UIChild::Object(*this, "RedPoint");
    mGalleryBtn = UIChild::Object(*this, "GalleryLook");
    mMyBtn = UIChild::Object(*this, "MyLook");
    UIChild::OnClick(UIChild::Get<Engine::Button>(*this, "Button"), this, &NavigateItem::OnClick);
}

void NavigateItem::SetItem(GameMainWindowNavigateType menuType, float clickAreaSize, ClickHandle handler) {
    // The type is stored before the lookup, so curMenuType() and taps report it even when the
    // table has no row for it.
    m_curMenuType = menuType;
    auto row = ConfigTable().find(menuType);
    if (row == ConfigTable().end()) {
        return;
    }
    m_curConfig = row->second;
    KavoFramWork::LocalizationAgent::SetLocalizationText(txt_show.Get(), m_curConfig->showKey);
    SetItemClickAreaSize(clickAreaSize);
    clickHandle = std::move(handler);
    // The two looks exclude each other: any type in the table other than Gallery shows the second
    // one.
    const bool gallery = menuType == GameMainWindowNavigateType::Gallery;
    if (mGalleryBtn) {
        mGalleryBtn->SetActive(gallery);
    }
    if (mMyBtn) {
        mMyBtn->SetActive(!gallery);
    }
}

// The tab and its tap area get the same width, so tabs placed one width apart have tap areas that
// touch without overlapping.
void NavigateItem::SetItemClickAreaSize(float width) {
    if (btn_click) {
        btn_click->SetSizeWithCurrentAnchors(Engine::RectAxis::Horizontal, width);
    }
    if (m_rect) {
        m_rect->SetSizeWithCurrentAnchors(Engine::RectAxis::Horizontal, width);
    }
}

// A value outside the two cases gives null, which SetLook and IsSelectedLook both accept.
Engine::SceneObject* NavigateItem::LookOf(GameMainWindowNavigateType type) const {
    switch (type) {
        case GameMainWindowNavigateType::Gallery:
            return mGalleryBtn.Get();
        case GameMainWindowNavigateType::Mine:
            return mMyBtn.Get();
    }
    return nullptr;
}

void NavigateItem::SetLook(bool selected) {
    Engine::SceneObject* look = LookOf(m_curMenuType);
    // Both children are needed for the switch; a look with fewer stays as it is and IsSelectedLook
    // reports false for it.
    if (look == nullptr || look->GetChildCount() < 2) {
        return;
    }
    look->GetChild(0)->SetActive(!selected);
    look->GetChild(1)->SetActive(selected);
}

// Read from the scene rather than from a flag, so it tells what is really switched on.
bool NavigateItem::IsSelectedLook() const {
    Engine::SceneObject* look = LookOf(m_curMenuType);
    return look != nullptr && look->GetChildCount() >= 2 && look->GetChild(1)->GetActiveSelf();
}

void NavigateItem::ShowRedPoint() {
    // Repeated calls leave a dot that is already showing alone; HideRedPoint does the same the
    // other way round.
    if (redPoint && !redPoint->GetActiveSelf()) {
        redPoint->SetActive(true);
    }
}

void NavigateItem::HideRedPoint() {
    if (redPoint && redPoint->GetActiveSelf()) {
        redPoint->SetActive(false);
    }
}

void NavigateItem::OnClick() {
    if (clickHandle) {
        clickHandle(m_curMenuType);
    }
}

}  // namespace PelkoParade::UI
