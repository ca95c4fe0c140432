/*
 * Shows the like state and reports taps without changing that state itself. The owner answers a
 * tap by calling SetPraise, which stores the state and redraws through SetLikeDisplay.
 */
#include "screens/gallery/ClickLikeRoot.h"

#include "framework/ui/LocalizationAgent.h"
#include "screens/flow/UIChild.h"

namespace PelkoParade::UI {

void ClickLikeRoot::Init() {
    lb_count = UIChild::Get<Engine::Text>(*this, "Label");
    m_likeObj = UIChild::OptionalObject(*this, "Liked");
    m_disLikeObj = UIChild::OptionalObject(*this, "NotLiked");
    m_EffectObj = UIChild::Optional<KavoFramWork::CSkeletonPlayer>(*this, "Effect");
    UIChild::OnClick(UIChild::Get<Engine::Button>(*this, "Button"), this, &ClickLikeRoot::OnBtnClick);
}

void ClickLikeRoot::OnBtnClick() {
    if (btnHandler) {
        // Passes the state from before the tap: true means the theme is liked now and the tap asks
        // to unlike it.
        btnHandler(m_isPraise);
    }
    OnAfterBtnClick();
}

void ClickLikeRoot::SetLikeTxt(bool praise) {
    KavoFramWork::LocalizationAgent::SetLocalizationText(lb_count.Get(), praise ? kLikedKey : kLikeKey);
}

void ClickLikeRoot::SetPraise(bool isPraise, bool isAni) {
    m_isPraise = isPraise;
    SetLikeDisplay(isPraise, isAni);
}

void ClickLikeRoot::SetLikeDisplay(bool praise, bool effect) {
    SetLikeTxt(praise);
    // The label is already updated here; without both icons the effect is not played either.
    if (!m_likeObj || !m_disLikeObj) {
        return;
    }
    m_likeObj->SetActive(praise);
    m_disLikeObj->SetActive(!praise);
    if (!m_EffectObj) {
        return;
    }
    m_EffectObj->Init();
    if (!effect) {
        m_EffectObj->GetSceneObject()->SetActive(false);
        return;
    }
    m_EffectObj->GetSceneObject()->SetActive(true);
    m_lastTimeScale = praise ? kLikeTimeScale : kUnlikeTimeScale;
    m_lastEffect = praise ? kLikeEffect : kUnlikeEffect;
    m_EffectObj->SetTimeScale(m_lastTimeScale);
    m_EffectObj->Play(m_lastEffect, false, true);
    // The effect takes the place of both icons. They stay hidden until a later call without an
    // effect shows the matching one.
    m_likeObj->SetActive(false);
    m_disLikeObj->SetActive(false);
}

}  // namespace PelkoParade::UI
