/*
 * Copies a board tile's picture and mask coordinates in SetTile and turns them into one quad when
 * the graphic rebuilds its mesh. SetTile also picks the material for the mask's texture and marks
 * the vertices dirty; OnPopulateMesh later works from the copies, without asking the board again.
 */
#include "game/jigsaw/ui/PelkoTileImageItem.h"

#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"
#include "game/jigsaw/board/PelkoBoardCtrl.h"
#include "game/jigsaw/tile/PelkoMaterialCtrl.h"

namespace KestinGame::Pelko::UI {

using Engine::Vector2;

void PelkoTileImageItem::SetTile(int tileId) {
    const PelkoBoardCtrl* board = PelkoBoardCtrl::InstanceNotAutoCreate();
    const PZPieceObject* tile = board != nullptr ? board->GetTileObject(tileId) : nullptr;
    if (tile == nullptr) {
        return;
    }
    m_UV = tile->GetUV();
    m_UV2 = tile->GetUV2();
    // Without a mask sprite the previous material stays, though the coordinates above have already
    // been replaced.
    if (const Engine::Sprite* mask = board->GetMaskSprite(tile->tileInfo())) {
        SetMaterial(PelkoMaterialCtrl::Instance()->GetMaterial_UI(mask->GetTexture()));
    }
    SetVerticesDirty();
}

const Engine::Texture* PelkoTileImageItem::GetMainTexture() const {
    const Engine::Material* material = GetMaterial();
    return material != nullptr ? material->GetMainTexture() : nullptr;
}

void PelkoTileImageItem::OnPopulateMesh(Engine::VertexHelper& vertices) {
    static constexpr std::array<Vector2, 4> kFullQuad{Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1},
                                                      Vector2{1, 0}};
    static constexpr std::array<Vector2, 4> kNoMask{};
    const Engine::Rect r = GetRectTransform().GetRect();
    // Corners run bottom left, top left, top right, bottom right. Index i pairs each with its
    // coordinates, so both coordinate arrays must keep this order.
    const std::array<Engine::Vector3, 4> corners{
        Engine::Vector3{r.XMin(), r.YMin(), 0}, Engine::Vector3{r.XMin(), r.YMax(), 0},
        Engine::Vector3{r.XMax(), r.YMax(), 0}, Engine::Vector3{r.XMax(), r.YMin(), 0}};
    // Until a tile has been set, the quad spans the whole picture.
    const std::array<Vector2, 4>& uv = m_UV ? *m_UV : kFullQuad;
    const std::array<Vector2, 4>& uv2 = m_UV2 ? *m_UV2 : kNoMask;
    const Engine::Color32 color = GetColor32();
    std::array<Engine::UIVertex, 4> quad;
    for (std::size_t i = 0; i < 4; ++i) {
        quad[i] = Engine::UIVertex{corners[i], color, uv[i], uv2[i]};
    }
    vertices.AddUIVertexQuad(quad);
}

}  // namespace KestinGame::Pelko::UI
