#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "framework/ui/BaseSkinAgent_Color.h"

namespace PelkoParade {

// Recolours the graphic on its object for each skin.
class UISkinAgent final : public BaseSkinAgent_Color {
protected:
    void Awake() override;
    bool CanRefreshSkin() const override { return static_cast<bool>(m_Graphic); }
    void RefreshColor(Engine::Color color) override;
    Engine::Color GetCurrentColor() const override;

private:
    Engine::Ref<Engine::Graphic> m_Graphic;
};

}  // namespace PelkoParade
