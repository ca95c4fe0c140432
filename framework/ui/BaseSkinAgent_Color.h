#pragma once

#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "framework/ui/BaseSkinAgent.h"
#include "framework/ui/SkinInfo.h"

namespace PelkoParade {

// A skin agent that gives its element a colour per skin, fading to it over about 0.15 s when the
// skin changes in view.
class BaseSkinAgent_Color : public BaseSkinAgent {
public:
    std::vector<SkinInfo> m_SkinInfoList;

    // The entry's colour and true; white and false without an entry for the skin.
    std::pair<Engine::Color, bool> TryGetSkinTypeColor(UISkinType skin) const;
    bool IsFading() const { return m_StartChangeColorTween; }

protected:
    void OnEnable() override;
    void Update() override;
    void RefreshSkin(bool tween) override;
    virtual bool CanRefreshSkin() const { return true; }
    virtual void RefreshColor(Engine::Color color) = 0;
    virtual Engine::Color GetCurrentColor() const = 0;

private:
    bool m_StartChangeColorTween = false;
    Engine::Color m_StartColor = Engine::Color::White();
    Engine::Color m_TargetColor = Engine::Color::White();
    float m_TweenFactor = 0.0f;
};

}  // namespace PelkoParade
