#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {

// A mask by the graphic on its object: children are clipped to the graphic's rect and events
// outside it do not reach them. The graphic itself is drawn only when asked.
class Mask final : public Behaviour {
public:
    bool GetShowMaskGraphic() const { return m_ShowMaskGraphic; }
    void SetShowMaskGraphic(bool show) { m_ShowMaskGraphic = show; }

private:
    bool m_ShowMaskGraphic = true;
};

}  // namespace Engine
