#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace KavoFramWork {

// Sets the canvas scaler's match by the screen's aspect: a screen narrower than the reference
// fits its width (0), a wider or equal one its height (1). Adapts when it wakes and again whenever
// the screen size changes.
class UIAdaptor final : public Engine::Behaviour {
protected:
    void Awake() override;
    void Update() override;

private:
    void Adapt();

    Engine::Ref<Engine::CanvasScaler> m_CanvasScaler;
    Engine::Ref<Engine::Canvas> ca;
    int _lastScreenWidth = 0;
    int _lastScreenHeight = 0;
};

}  // namespace KavoFramWork
