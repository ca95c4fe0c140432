#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "framework/ui/BaseUIComponent.h"
#include "game/jigsaw/events/FilterBlockType.h"

namespace KestinGame::Pelko::UI {

// A filter button with three looks (children "Normal", "Edge", "Gray"): grey when the edge
// filter cannot be set, else the look of the filter. No window of the game holds it.
class FilterBlockBtnComp final : public Game::UI::BaseUIComponent {
public:
    void SetClickHandel(std::function<void()> handle) { clickHandle = std::move(handle); }
    void SetTypeUI(FilterBlockType type, bool canSetEdge);

protected:
    void OnInit() override;

private:
    Engine::Ref<Engine::Button> btn;
    Engine::Ref<Engine::SceneObject> normalUIObj;
    Engine::Ref<Engine::SceneObject> edgeUIObj;
    Engine::Ref<Engine::SceneObject> grayUIObj;
    std::function<void()> clickHandle;
};

}  // namespace KestinGame::Pelko::UI
