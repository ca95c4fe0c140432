#pragma once

#include "engine/ui/BaseMeshEffect.h"

namespace KavoFramWork {

// Re-centres a text's glyphs horizontally on its rect's pivot, whatever the alignment: the
// horizontal extent of the glyph quads (at least the rect's width) is centred on x = 0.
class Text_AutoMiddle final : public Engine::BaseMeshEffect {
public:
    // The horizontal offset applied by the last pass.
    float Hoffset = 0.0f;

    void ModifyMesh(Engine::VertexHelper& vertices) override;
};

}  // namespace KavoFramWork
