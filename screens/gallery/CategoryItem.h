#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "data/globals/PictureClass.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/kernel/Subscription.h"
#include "framework/ui/BaseUIComponent.h"
#include "screens/gallery/ListAdaptType.h"
#include "screens/gallery/NetIconBaseComp.h"

namespace PelkoParade::UI {

// One card of the category grid: the class background ("Root/Cover", a network icon with its
// loading overlay), the class name ("Root/Name"), a red dot ("Root/RedDot", only on the theme
// class while a theme is new) and the tap area ("Root/Button"), in a rectangle ("Root") of the
// design card size scaled to the canvas.
class CategoryItem final : public Game::UI::BaseUIComponent {
public:
    static constexpr float kPhoneCornerRadius = 0.034f;
    static constexpr float kPadCornerRadius = 0.044f;

    void SetItemData(const QD::PictureClass& pictureClass,
                     std::function<void(const QD::PictureClass&)> onclick);
    void RefreshUI();
    void RefreshItem() { RefreshUI(); }
    void CheckRedPoint();
    void ReleaseBg();
    void ResetItem();
    void OnClick();
    const std::optional<QD::PictureClass>& pictureClass() const { return m_pictureClass; }
    bool RedTipShown() const { return redTip && redTip->GetActiveSelf(); }
    NetIconBaseComp* bg() const { return m_bg.Get(); }

protected:
    void OnInit() override;
    void OnRelease() override;

private:
    void LoadBg(const std::string& picName);

    Engine::Ref<Engine::RectTransform> scaleRoot;
    Engine::Ref<NetIconBaseComp> m_bg;
    Engine::Ref<Engine::Text> tip;
    Engine::Ref<Engine::SceneObject> redTip;
    std::optional<QD::PictureClass> m_pictureClass;
    std::function<void(const QD::PictureClass&)> clikcHandle;
    std::vector<KavoFramWork::Subscription> m_Subscriptions;
};

}  // namespace PelkoParade::UI
