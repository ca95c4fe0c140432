#include "framework/ui/UIAdaptor.h"

#include "engine/ui/UISystem.h"

namespace KavoFramWork {

void UIAdaptor::Awake() {
    m_CanvasScaler = GetComponent<Engine::CanvasScaler>();
    Adapt();
    Engine::Vector2Int screen = Engine::UISystem::Get().GetScreenSize();
    _lastScreenWidth = screen.x;
    _lastScreenHeight = screen.y;
    ca = GetComponent<Engine::Canvas>();
}

void UIAdaptor::Update() {
    Engine::Vector2Int screen = Engine::UISystem::Get().GetScreenSize();
    if (screen.x != _lastScreenWidth || screen.y != _lastScreenHeight) {
        Adapt();
        _lastScreenWidth = screen.x;
        _lastScreenHeight = screen.y;
    }
}

void UIAdaptor::Adapt() {
    Engine::CanvasScaler* scaler = m_CanvasScaler.Get();
    Engine::Vector2Int screen = Engine::UISystem::Get().GetScreenSize();
    if (scaler == nullptr || screen.y <= 0) {
        return;
    }
    Engine::Vector2 reference = scaler->GetReferenceResolution();
    // width / height < reference width / reference height, without dividing.
    bool narrower = static_cast<float>(screen.x) * reference.y < reference.x * static_cast<float>(screen.y);
    scaler->SetMatchWidthOrHeight(narrower ? 0.0f : 1.0f);
}

}  // namespace KavoFramWork
