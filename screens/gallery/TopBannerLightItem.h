#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace PelkoParade::UI {

// One page dot: a selected look ("Select") and an unselected one ("UnSelect"); the dot is as wide
// as the look that is on.
class TopBannerLightItem final : public Engine::Behaviour {
public:
    void Bind();
    void Show();
    void Hide();
    void SetStatus(bool selected);
    bool IsSelected() const;

private:
    Engine::Ref<Engine::LayoutElement> layoutElement;
    Engine::Ref<Engine::RectTransform> selectObj;
    Engine::Ref<Engine::RectTransform> unSelectObj;
};

}  // namespace PelkoParade::UI
