/*
 * Looks up the colour for the adopted skin and either applies it at once or lets Update blend
 * towards it.
 */
#include "framework/ui/BaseSkinAgent_Color.h"

#include "engine/time/Time.h"

namespace PelkoParade {

namespace {

// The fade's speed: it lasts about 0.15 s.
constexpr float kFadeSpeed = 6.66f;

}  // namespace

std::pair<Engine::Color, bool> BaseSkinAgent_Color::TryGetSkinTypeColor(UISkinType skin) const {
    for (const SkinInfo& info : m_SkinInfoList) {
        if (info.skinType == skin) {
            return {info.tintColor, true};
        }
    }
    return {Engine::Color::White(), false};
}

void BaseSkinAgent_Color::RefreshSkin(bool tween) {
    auto [color, found] = TryGetSkinTypeColor(GetCurrentSkinType());
    // Without an entry the element keeps its colour, although the skin type is already adopted.
    if (!CanRefreshSkin() || !found) {
        return;
    }
    if (!tween) {
        // Ends a running fade, which would otherwise overwrite this colour in the next Update.
        m_StartChangeColorTween = false;
        RefreshColor(color);
        return;
    }
    // Starts from the colour now shown, so a change in mid-fade does not jump.
    m_StartColor = GetCurrentColor();
    m_TargetColor = color;
    m_TweenFactor = 0.0f;
    m_StartChangeColorTween = true;
}

void BaseSkinAgent_Color::Update() {
    if (!m_StartChangeColorTween) {
        return;
    }
    // Frames of 0.05 s add 0.333 each: three reach 0.999 and the fourth lands exactly on the
    // target.
    m_TweenFactor += Engine::Time::DeltaTime() * kFadeSpeed;
    if (m_TweenFactor < 1.0f) {
        RefreshColor(m_StartColor + (m_TargetColor - m_StartColor) * m_TweenFactor);
        return;
    }
    m_StartChangeColorTween = false;
    RefreshColor(m_TargetColor);
}

void BaseSkinAgent_Color::OnEnable() {
    // Finishes an interrupted fade before the base class looks for a newer skin.
    if (m_StartChangeColorTween) {
        m_StartChangeColorTween = false;
        RefreshColor(m_TargetColor);
    }
    BaseSkinAgent::OnEnable();
}

}  // namespace PelkoParade
