#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

namespace KavoFramWork {

// The first layer of a window: its own canvas, the one on the window's root object that overrides
// sorting. (The engine hit-tests every drawn canvas, so a window needs no hit-test component.)
class BaseWindowComponent : public Engine::Behaviour {
public:
    Engine::Canvas* PanelCanvas() const { return m_panelCanvas.Get(); }

protected:
    Engine::Ref<Engine::Canvas> m_panelCanvas;
};

}  // namespace KavoFramWork
