#include "game/jigsaw/tile/PelkoMaterialCtrl.h"

#include <string>

#include "engine/render/Shader.h"

namespace KestinGame::Pelko {

namespace {

// The engine's masked tile (the picture cut by the mask's alpha at the second coordinates; the
// vertex colour's red lightens it for the highlight, its alpha fades it), with the cut of a
// completed tile (green set) doubled: the soft edges of two placed neighbours then overlap
// instead of both fading out over the same pixels.
constexpr const char* kTableTileFragment = R"(
uniform sampler2D _TileMaskTex;
vec4 Effect() {
    vec4 picture = texture(_MainTex, vUV);
    float cut = texture(_TileMaskTex, vUV2).a;
    cut = mix(cut, min(cut * 2.0, 1.0), vColor.g);
    return vec4(picture.rgb + vec3(vColor.r), picture.a * cut * vColor.a);
}
)";

// The tray's icon: the engine's masked tile with a dark rim along the tile's outline (the mask's
// alpha a few texels in), so that a tile as light or as dark as its slot still stands out.
constexpr const char* kTrayTileFragment = R"(
uniform sampler2D _TileMaskTex;
vec4 Effect() {
    vec4 picture = texture(_MainTex, vUV);
    vec2 texel = 4.0 / vec2(textureSize(_TileMaskTex, 0));
    float cut = texture(_TileMaskTex, vUV2).a;
    float inside = min(min(texture(_TileMaskTex, vUV2 + vec2(texel.x, 0.0)).a,
                           texture(_TileMaskTex, vUV2 - vec2(texel.x, 0.0)).a),
                       min(texture(_TileMaskTex, vUV2 + vec2(0.0, texel.y)).a,
                           texture(_TileMaskTex, vUV2 - vec2(0.0, texel.y)).a));
    float rim = clamp(cut - inside, 0.0, 1.0);
    vec3 colour = (picture.rgb + vec3(vColor.r)) * (1.0 - 0.5 * rim);
    return vec4(colour, picture.a * cut * vColor.a);
}
)";

}  // namespace

void PelkoMaterialCtrl::RegisterShaders() {
    Engine::Shader::Register(kGameShader, Engine::ShaderDesc{kMainTex, kTableTileFragment});
    Engine::Shader::Register(kUIShader, Engine::ShaderDesc{kColorTex, kTrayTileFragment});
}

void PelkoMaterialCtrl::OnInit() {
    RegisterShaders();
    EnsureBaseMaterials();
}

void PelkoMaterialCtrl::EnsureBaseMaterials() {
    if (!originalMaterial_Game) {
        originalMaterial_Game = Engine::Material::Create(std::string_view(kGameShader), "TileMat_Game");
    }
    if (!originalMaterial_UI) {
        originalMaterial_UI = Engine::Material::Create(std::string_view(kUIShader), "TileMat_UI");
    }
}

void PelkoMaterialCtrl::SetData(Engine::Texture* picture,
                                const std::vector<Engine::Ref<Engine::Sprite>>* maskSprites) {
    if (picture == nullptr || maskSprites == nullptr) {
        return;
    }
    Dispose();
    EnsureBaseMaterials();
    if (!originalMaterial_Game || !originalMaterial_UI) {
        return;
    }
    for (const Engine::Ref<Engine::Sprite>& sprite : *maskSprites) {
        Engine::Texture* key = sprite ? sprite->GetTexture() : nullptr;
        if (key == nullptr) {
            continue;
        }
        if (!TileMaterialDic_Game.contains(key)) {
            Engine::Material* material = Engine::Material::Instantiate(*originalMaterial_Game);
            material->SetName("TileMat_Game_" + std::to_string(TileMaterialDic_Game.size()));
            material->SetTexture(kMainTex, picture);
            material->SetTexture(kTileMaskTex, key);
            TileMaterialDic_Game.emplace(key, material);
        }
        if (!TileMaterialDic_UI.contains(key)) {
            Engine::Material* material = Engine::Material::Instantiate(*originalMaterial_UI);
            material->SetTexture(kColorTex, picture);
            material->SetTexture(kTileMaskTex, key);
            TileMaterialDic_UI.emplace(key, material);
        }
    }
}

void PelkoMaterialCtrl::Dispose() {
    Destroy(TileMaterialDic_Game, kMainTex);
    Destroy(TileMaterialDic_UI, kColorTex);
}

void PelkoMaterialCtrl::Destroy(MaterialMap& map, const char* pictureProperty) {
    for (auto& [mask, material] : map) {
        if (Engine::Material* alive = material.Get()) {
            alive->SetTexture(pictureProperty, nullptr);
            alive->SetTexture(kTileMaskTex, nullptr);
            Engine::Object::DestroyImmediate(alive);
        }
    }
    map.clear();
}

Engine::Material* PelkoMaterialCtrl::Find(const MaterialMap& map, const Engine::Texture* maskTexture) {
    auto found = map.find(maskTexture);
    return found != map.end() ? found->second.Get() : nullptr;
}

Engine::Material* PelkoMaterialCtrl::GetMaterial_Game(const Engine::Texture* maskTexture) const {
    return Find(TileMaterialDic_Game, maskTexture);
}

Engine::Material* PelkoMaterialCtrl::GetMaterial_UI(const Engine::Texture* maskTexture) const {
    return Find(TileMaterialDic_UI, maskTexture);
}

}  // namespace KestinGame::Pelko
