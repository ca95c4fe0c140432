#pragma once

#include <functional>
#include <memory>

#include "data/picture/NetFeatureConfig.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseUIComponent.h"
#include "framework/ui/TextWidthCtrl.h"

namespace PelkoParade::UI {

// The unlock bar of a gem-priced theme: the price ("Normal/Price", or "Vip/Price" with the
// subscriber's price), a grey look ("Normal/Gray") while the saved gems are too few and the normal
// look ("Normal/Bg") otherwise, and a button ("Button"). It hides itself for a theme that needs no
// unlock. The subscriber's look ("Vip") is optional in the template.
class FeatureUnlockComp final : public Game::UI::BaseUIComponent {
public:
    std::shared_ptr<const QD::NetFeatureConfig> config;
    std::function<void()> btnHandler;

    void SetData(std::shared_ptr<const QD::NetFeatureConfig> record) { config = std::move(record); }
    // Redraws the bar for config.
    void Refresh();
    void OnBtnClick();
    bool IsGray() const;

protected:
    void OnInit() override;

private:
    static void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active);
    static void SetPrice(const Engine::Ref<Engine::Text>& label, int price);

    Engine::Ref<Engine::SceneObject> vipPanel;
    Engine::Ref<Engine::SceneObject> normalPanel;
    Engine::Ref<Engine::Text> priceTxt;
    Engine::Ref<Engine::Text> price1Txt;
    Engine::Ref<Engine::SceneObject> vipGrayBg;
    Engine::Ref<Engine::SceneObject> vipnormalBg;
    Engine::Ref<Engine::SceneObject> normalGrayBg;
    Engine::Ref<Engine::SceneObject> normalNormalBg;
    Engine::Ref<KavoFramWork::TextWidthCtrl> textWidth;
};

}  // namespace PelkoParade::UI
