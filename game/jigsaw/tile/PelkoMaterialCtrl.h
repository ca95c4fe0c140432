#pragma once

#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "framework/core/kernel/Singleton.h"

namespace KestinGame::Pelko {

// Makes the materials that draw tiles: the picture cut by a mask atlas, one material per distinct
// mask texture, so that every tile of one atlas draws in one batch. One variant for table tiles
// ("Jigsaw/JigsawTile") and one for tray tiles ("Jigsaw/UI/JigsawTileUIItem"). Main thread only.
class PelkoMaterialCtrl final : public KavoFramWork::Singleton<PelkoMaterialCtrl> {
public:
    static constexpr const char* kGameShader = "Jigsaw/JigsawTile";
    static constexpr const char* kUIShader = "Jigsaw/UI/JigsawTileUIItem";
    static constexpr const char* kMainTex = "_MainTex";
    static constexpr const char* kColorTex = "_ColorTex";
    static constexpr const char* kTileMaskTex = "_TileMaskTex";

    // Registers the two tile shaders with the renderer (again redefines them).
    static void RegisterShaders();

    // Makes the materials of the picture and the mask set, after disposing of the old ones;
    // nothing without a picture or a sprite list.
    void SetData(Engine::Texture* picture, const std::vector<Engine::Ref<Engine::Sprite>>* maskSprites);
    // Clears and destroys every material made by SetData.
    void Dispose();
    // The table material of a mask texture, or null.
    Engine::Material* GetMaterial_Game(const Engine::Texture* maskTexture) const;
    // The tray material of a mask texture, or null.
    Engine::Material* GetMaterial_UI(const Engine::Texture* maskTexture) const;
    std::size_t GameMaterialCount() const { return TileMaterialDic_Game.size(); }
    std::size_t UIMaterialCount() const { return TileMaterialDic_UI.size(); }

protected:
    void OnInit() override;

private:
    friend class KavoFramWork::Singleton<PelkoMaterialCtrl>;
    PelkoMaterialCtrl() = default;

    using MaterialMap = std::map<const Engine::Texture*, Engine::Ref<Engine::Material>>;

    // The base materials belong to the running engine; a new run makes them again.
    void EnsureBaseMaterials();
    static Engine::Material* Find(const MaterialMap& map, const Engine::Texture* maskTexture);
    static void Destroy(MaterialMap& map, const char* pictureProperty);

    Engine::Ref<Engine::Material> originalMaterial_Game;
    Engine::Ref<Engine::Material> originalMaterial_UI;
    MaterialMap TileMaterialDic_Game;
    MaterialMap TileMaterialDic_UI;
};

}  // namespace KestinGame::Pelko
