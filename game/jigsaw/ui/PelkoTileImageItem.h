#pragma once

#include <array>
#include <optional>

#include "engine/math/Vector2.h"
#include "engine/ui/Graphic.h"

namespace KestinGame::Pelko::UI {

// The tray's icon of one tile: a quad over its rectangle drawing the tile's cell of the picture
// (first coordinates) cut by its mask (second coordinates), with the tray material of the mask's
// atlas.
class PelkoTileImageItem final : public Engine::Graphic {
public:
    // Draws the board's tile; nothing changes when the board has no such tile or no mask for it.
    void SetTile(int tileId);
    const Engine::Texture* GetMainTexture() const override;

protected:
    void OnPopulateMesh(Engine::VertexHelper& vertices) override;

private:
    // The tile's coordinates, copied from the tile object (whose life may end first).
    std::optional<std::array<Engine::Vector2, 4>> m_UV;
    std::optional<std::array<Engine::Vector2, 4>> m_UV2;
};

}  // namespace KestinGame::Pelko::UI
