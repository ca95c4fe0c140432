#pragma once

#include "engine/ui/Image.h"

namespace KavoFramWork {

// An invisible hit area: an image that draws nothing yet still takes touches.
class EmptyImage final : public Engine::Image {
protected:
    void OnPopulateMesh(Engine::VertexHelper& vertices) override;
};

}  // namespace KavoFramWork
