#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "screens/gallery/PaintTagType.h"

namespace PelkoParade::UI {

// One tab of My Puzzles: its button ("Button"), the selected look ("Selected") and the label
// ("Label"), dark when selected and grey otherwise.
class PaintedTagComp final : public Engine::Behaviour {
public:
    Engine::Color unSelectColor{175.0f / 255.0f, 175.0f / 255.0f, 175.0f / 255.0f, 1.0f};
    Engine::Color selectColor;

    void Init(PaintTagType type, float width, std::function<void(PaintTagType)> handler);
    void SetSelect(PaintTagType current);
    PaintTagType type() const { return m_type; }
    bool IsSelected() const { return selectedBg && selectedBg->GetActiveSelf(); }
    void OnClick();

private:
    Engine::Ref<Engine::SceneObject> selectedBg;
    Engine::Ref<Engine::Text> txt;
    PaintTagType m_type = PaintTagType::notFinish;
    std::function<void(PaintTagType)> clickHandle;
};

}  // namespace PelkoParade::UI
