#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "framework/core/kernel/Action.h"

namespace KestinGame {

// Turns a single existing file dropped on the desktop window into onFileDropped, with the drop
// point in screen pixels from the bottom-left.
class FileDragAndDrop final : public Engine::Behaviour {
public:
    static inline KavoFramWork::Action<std::string, Engine::Vector2> onFileDropped;

    // A drop of the window (paths, point in window pixels from the top-left).
    void OnFiles(const std::vector<std::string>& paths, Engine::Vector2 windowPoint);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::uint64_t m_Hook = 0;
};

}  // namespace KestinGame
