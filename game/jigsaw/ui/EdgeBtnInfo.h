#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/jigsaw/ui/EdgeBtnStatus.h"

namespace KestinGame::Pelko::UI {

// One look of the edge-filter button, set in the template: the object shown for a status.
struct EdgeBtnInfo {
    EdgeBtnStatus status = EdgeBtnStatus::Finished;
    Engine::Ref<Engine::SceneObject> obj;
};

}  // namespace KestinGame::Pelko::UI
