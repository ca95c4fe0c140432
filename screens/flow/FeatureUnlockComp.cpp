/*
 * Draws the unlock price of a theme and whether the player can afford it. Refresh reads the lock
 * state for config, hides the bar when nothing is locked, and otherwise fills both prices and
 * picks the subscriber's or the normal look. Clicks go to btnHandler, which decides what happens.
 * Set config before calling Refresh, since SetData alone redraws nothing.
 */
#include "screens/flow/FeatureUnlockComp.h"

#include <string>

#include "data/manager/DataHelper.h"
#include "screens/flow/UIChild.h"

namespace PelkoParade::UI {

using QD::DataHelper;
using QD::FeatureUnlockData;

void FeatureUnlockComp::OnInit() {
    vipPanel = UIChild::OptionalObject(*this, "Vip");
    normalPanel = UIChild::Object(*this, "Normal");
    priceTxt = UIChild::Get<Engine::Text>(*this, "Normal/Price");
    price1Txt = UIChild::Optional<Engine::Text>(*this, "Vip/Price");
    vipGrayBg = UIChild::OptionalObject(*this, "Vip/Gray");
    vipnormalBg = UIChild::OptionalObject(*this, "Vip/Bg");
    normalGrayBg = UIChild::Object(*this, "Normal/Gray");
    normalNormalBg = UIChild::Object(*this, "Normal/Bg");
    textWidth = UIChild::Optional<KavoFramWork::TextWidthCtrl>(*this, "Normal/Price");
    UIChild::OnClick(UIChild::Get<Engine::Button>(*this, "Button"), this, &FeatureUnlockComp::OnBtnClick);
}

void FeatureUnlockComp::SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    // Parts looked up as optional may be absent from the template, so a null reference is skipped
    // and Refresh need not check each one.
    if (object) {
        object->SetActive(active);
    }
}

void FeatureUnlockComp::SetPrice(const Engine::Ref<Engine::Text>& label, int price) {
    if (label) {
        label->SetText(std::to_string(price));
    }
}

void FeatureUnlockComp::Refresh() {
    const FeatureUnlockData lockState = DataHelper::GetFeatureUnlokData(config.get());
    if (lockState.unlockType == FeatureUnlockData::UnlockType::notLock) {
        Hide(true);
        // Leaves before any label is touched, so a hidden bar keeps the prices of its last visible
        // refresh.
        return;
    }
    Show(true);
    if (textWidth) {
        textWidth->RefreshWidth();
    }
    SetPrice(priceTxt, lockState.propPrice);
    SetPrice(price1Txt, lockState.GetVipPropPrice());
    const int gems = DataHelper::GetPropCount(KestinGame::PropType::Gem);
    const bool vip = DataHelper::IsVip();
    const int price = vip ? lockState.GetVipPropPrice() : lockState.propPrice;
    SetActive(vipPanel, vip);
    SetActive(normalPanel, !vip);
    // The two backgrounds use opposite tests, so just one of the pair is on. Having exactly the
    // price is enough: at a price of 100, 99 gems show grey and 100 show the normal look.
    SetActive(vip ? vipGrayBg : normalGrayBg, gems < price);
    SetActive(vip ? vipnormalBg : normalNormalBg, gems >= price);
}

bool FeatureUnlockComp::IsGray() const {
    return normalGrayBg && normalGrayBg->GetActiveSelf();
}

void FeatureUnlockComp::OnBtnClick() {
    if (btnHandler) {
        btnHandler();
    }
}

}  // namespace PelkoParade::UI
