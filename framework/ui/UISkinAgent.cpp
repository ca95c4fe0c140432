/*
 * Gives the colour-skin base its access to the graphic's colour; without a graphic, writes are
 * dropped and reads give white.
 */
#include "framework/ui/UISkinAgent.h"

namespace PelkoParade {

void UISkinAgent::Awake() {
    // Found before the base Awake runs, since CanRefreshSkin depends on it.
    m_Graphic = GetComponent<Engine::Graphic>();
    BaseSkinAgent_Color::Awake();
}

void UISkinAgent::RefreshColor(Engine::Color color) {
    if (m_Graphic) {
        m_Graphic->SetColor(color);
    }
}

Engine::Color UISkinAgent::GetCurrentColor() const {
    return m_Graphic ? m_Graphic->GetColor() : Engine::Color::White();
}

}  // namespace PelkoParade
