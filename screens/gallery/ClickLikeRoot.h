#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ui/CSkeletonPlayer.h"

namespace PelkoParade::UI {

// The like button of a theme: a label ("Label": "Like" or "Liked"), the liked and not-liked icons
// ("Liked", "NotLiked") and an optional effect ("Effect") that plays "dianzan" for a like and
// "cancel" for an unlike. A tap tells the owner the current state; the owner changes it.
class ClickLikeRoot : public Engine::Behaviour {
public:
    static constexpr const char* kLikeKey = "Like";
    static constexpr const char* kLikedKey = "Liked";
    static constexpr const char* kLikeEffect = "dianzan";
    static constexpr const char* kUnlikeEffect = "cancel";
    static constexpr float kLikeTimeScale = 1.5f;
    static constexpr float kUnlikeTimeScale = 1.0f;

    bool m_isPraise = false;
    std::function<void(bool)> btnHandler;

    // Once, by the owner: finds the parts and wires the button.
    void Init();
    bool isPraise() const { return m_isPraise; }
    virtual void SetLikeTxt(bool praise);
    virtual void OnAfterBtnClick() {}
    virtual void SetLikeDisplay(bool praise, bool effect);
    void SetPraise(bool isPraise, bool isAni);
    void Show() { GetSceneObject()->SetActive(true); }
    void Hide() { GetSceneObject()->SetActive(false); }
    void OnBtnClick();
    // The effect played last and its time scale; empty before any.
    const std::string& lastEffect() const { return m_lastEffect; }
    float lastEffectTimeScale() const { return m_lastTimeScale; }
    Engine::Text* label() const { return lb_count.Get(); }

private:
    Engine::Ref<Engine::Text> lb_count;
    Engine::Ref<Engine::SceneObject> m_likeObj;
    Engine::Ref<Engine::SceneObject> m_disLikeObj;
    Engine::Ref<KavoFramWork::CSkeletonPlayer> m_EffectObj;
    std::string m_lastEffect;
    float m_lastTimeScale = 0.0f;
};

}  // namespace PelkoParade::UI
