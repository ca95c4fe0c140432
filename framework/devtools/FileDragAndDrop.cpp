/*
 * Registers a drop listener with the input system on Awake, filters each drop in OnFiles and
 * removes the listener again on destroy.
 */
#include "framework/devtools/FileDragAndDrop.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "framework/core/persistence/FileUtil.h"

namespace KestinGame {

void FileDragAndDrop::Awake() {
    m_Hook = Engine::Input::System().AddFileDropListener(
        [this](const std::vector<std::string>& paths, Engine::Vector2 point) { OnFiles(paths, point); });
}

void FileDragAndDrop::OnDestroy() {
    // The runtime may already be gone when this object is destroyed, and the input system is then
    // left alone.
    if (Engine::Runtime::CurrentOrNull() != nullptr) {
        Engine::Input::System().RemoveFileDropListener(m_Hook);
    }
}

void FileDragAndDrop::OnFiles(const std::vector<std::string>& paths, Engine::Vector2 windowPoint) {
    if (!onFileDropped.HasSubscribers() || paths.size() != 1 || !KavoFramWork::FileUtil::Exists(paths[0])) {
        return;
    }
    float height = static_cast<float>(Engine::Runtime::Current().GetPlatform().GetScreenSize().y);
    // Flips y: a drop at y 100 on a screen 720 high is reported at 620.
    onFileDropped.Invoke(paths[0], Engine::Vector2{windowPoint.x, height - windowPoint.y});
}

}  // namespace KestinGame
