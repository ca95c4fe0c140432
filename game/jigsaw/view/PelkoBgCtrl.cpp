/*
 * Puts one of the configured backgrounds on the table and keeps the choice across runs. OnInit
 * supplies a quad mesh and an inner sprite where the scene has none and reads the saved choice
 * into curConfig, but draws nothing; the first SetBgWithIndex call does that. Each call that gets
 * through ends in Apply, which records, tints, skins and saves. m_Texture holds the cache entry
 * shown on the paper from its Retain to its Release, so the two must stay paired.
 */
#include "game/jigsaw/view/PelkoBgCtrl.h"

#include <algorithm>
#include <array>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "framework/core/events/UISkinType.h"
#include "framework/core/persistence/GamePrefs.h"
#include "framework/core/tools/CanvasMetrics.h"
#include "framework/core/tools/StaticTool.h"
#include "framework/loading/DataCacheManager.h"
#include "framework/ui/UISkinManager.h"
#include "game/jigsaw/board/PelkoBoardCtrl.h"

namespace KestinGame::Pelko::UI {

using KavoFramWork::GamePrefs;

void PelkoBgCtrl::OnInit() {
    PreparePaper();
    PrepareInnerBg();
    if (const PelkoBgConfig* config = Find(GamePrefs::GetInt(BgSelectIndexKey, 0))) {
        curConfig = *config;
    }
}

void PelkoBgCtrl::PreparePaper() {
    auto* filter = mr_paper ? mr_paper->GetSceneObject()->GetComponent<Engine::MeshFilter>() : nullptr;
    if (filter == nullptr || filter->GetMesh() != nullptr) {
        return;
    }
    Engine::Mesh* mesh = Engine::Mesh::Create("BgPaper");
    // One unit wide and high around its centre, so that the scale ShowPaper sets is the quad's
    // size in world units.
    const std::array<Engine::Vector3, 4> vertices{
        Engine::Vector3{-0.5f, -0.5f, 0}, Engine::Vector3{-0.5f, 0.5f, 0}, Engine::Vector3{0.5f, 0.5f, 0},
        Engine::Vector3{0.5f, -0.5f, 0}};
    const std::array<Engine::Vector2, 4> uv{Engine::Vector2{0, 0}, Engine::Vector2{0, 1},
                                            Engine::Vector2{1, 1}, Engine::Vector2{1, 0}};
    const std::array<int, 6> triangles{0, 1, 2, 0, 2, 3};
    mesh->SetVertices(vertices);
    mesh->SetUV(uv);
    mesh->SetTriangles(triangles);
    filter->SetMesh(mesh);
    if (mr_paper->GetMaterial() == nullptr) {
        mr_paper->SetMaterial(Engine::Material::Create(Engine::Shader::GetPlain(), "BgPaper"));
    }
}

void PelkoBgCtrl::PrepareInnerBg() {
    if (!spriteRender || spriteRender->GetSprite() != nullptr) {
        return;
    }
    constexpr int kSide = 4;
    const PelkoBoardCtrl* board = PelkoBoardCtrl::InstanceNotAutoCreate();
    const float pictureWidth = board != nullptr ? board->renderSize.x : kDefaultPictureWidth;
    Engine::Texture2D* white = Engine::Texture2D::Create(kSide, kSide, "BgInner");
    std::array<Engine::Color32, kSide * kSide> pixels;
    pixels.fill(Engine::Color32{255, 255, 255, 255});
    white->SetPixels32(pixels);
    white->Apply();
    // The last argument is pixels per unit: 4 pixels at 4 / 10 per unit make a square 10 units
    // wide for a picture of width 10.
    spriteRender->SetSprite(Engine::Sprite::Create(white, {0, 0, kSide, kSide}, {0.5f, 0.5f},
                                                   static_cast<float>(kSide) / pictureWidth));
}

const PelkoBgConfig* PelkoBgCtrl::Find(int index) const {
    auto found = std::find_if(configs.begin(), configs.end(),
                              [index](const PelkoBgConfig& config) { return config.index == index; });
    return found != configs.end() ? &*found : nullptr;
}

void PelkoBgCtrl::SetBgWithIndex(int index) {
    // OnInit may have filled curConfig without drawing it, so a repeated index is skipped only
    // after a first call. The index is compared before wrapping: with five configs and 2 current,
    // 7 goes on and sets 2 again.
    if (configs.empty() || (curConfig && curConfig->index == index && notFirstSet)) {
        return;
    }
    notFirstSet = true;
    const int count = static_cast<int>(configs.size());
    // Brings an index outside the list back into it. In C++ % keeps the sign, hence the added
    // count: with five configs 7 gives 2, and -1 gives (-1 + 5) % 5 = 4.
    const int wrapped = ((index % count) + count) % count;
    const PelkoBgConfig* config = Find(wrapped);
    if (config == nullptr) {
        return;
    }
    const PelkoBgConfig chosen = *config;
    // Clearing curConfig along with the texture lets a later call with the same index past the
    // test at the top if the new texture cannot be had.
    if (curConfig && !curConfig->pureColor) {
        ReleaseTexture();
        curConfig.reset();
    }
    if (chosen.pureColor) {
        if (_camera) {
            _camera->SetBackgroundColor(
                KavoFramWork::StaticTool::StringToColor(chosen.ColorStr, Engine::Color::White()));
        }
        if (mr_paper) {
            mr_paper->GetSceneObject()->SetActive(false);
        }
    } else {
        m_Texture = TextureOf(chosen);
        // Leaving before Apply keeps the saved index and the skin as they were when there is no
        // texture to show.
        if (!m_Texture || m_Texture->GetTexture() == nullptr) {
            m_Texture.reset();
            return;
        }
        m_Texture->Retain();
        ShowPaper(m_Texture->GetTexture());
    }
    Apply(chosen, wrapped);
}

void PelkoBgCtrl::ReleaseTexture() {
    if (m_Texture) {
        // Pairs with the Retain in SetBgWithIndex. The handle is dropped last because the
        // protected time is still set through it.
        m_Texture->Release();
        m_Texture->SetProtectedTime(kProtectSeconds);
        m_Texture.reset();
    }
}

std::shared_ptr<KavoFramWork::TextureCache> PelkoBgCtrl::TextureOf(const PelkoBgConfig& config) const {
    auto* cache = KavoFramWork::DataCacheManager::Instance();
    if (cache == nullptr) {
        return nullptr;
    }
    if (auto cached = cache->GetTextureCache(config.TextureName)) {
        return cached;
    }
    const std::string path = "Vardune/Bgs/" + config.TextureName;
    const auto* bytes = Engine::Resources::Load<Engine::TextAsset>(path);
    if (bytes == nullptr || bytes->GetBytes().empty()) {
        Engine::Log::Error("JigsawBgCtrl SetBgWithIndex 背景图片不存在 " + path);
        return nullptr;
    }
    Engine::Texture2D* texture = Engine::Texture2D::Decode(bytes->GetBytes(), config.TextureName);
    return texture != nullptr ? cache->CreateCacheTexture(config.TextureName, texture) : nullptr;
}

void PelkoBgCtrl::ShowPaper(Engine::Texture2D* texture) {
    if (!mr_paper) {
        return;
    }
    mr_paper->GetSceneObject()->SetActive(true);
    // The orthographic size is half the view's height: size 5 at aspect 0.5 gives a quad 5 wide
    // and 10 high.
    const float s = _camera ? _camera->GetOrthographicSize() : 1.0f;
    const Engine::Vector2 screen = KavoFramWork::CanvasMetrics::GetScreenSize();
    const float aspect = screen.y > 0.0f ? screen.x / screen.y : 1.0f;
    mr_paper->GetTransform()->SetLocalScale({2 * s * aspect, 2 * s, 1});
    if (Engine::Material* material = mr_paper->GetMaterial()) {
        material->SetTexture(material->GetShader().GetDesc().mainTexture, texture);
    }
}

void PelkoBgCtrl::Apply(const PelkoBgConfig& config, int wrapped) {
    // Set before the skin changes, so code that runs during the change already reads the new index
    // and skin id from the getters.
    curConfig = config;
    if (spriteRender) {
        Engine::Color inner =
            KavoFramWork::StaticTool::StringToColor(config.innerBgColorStr, Engine::Color::White());
        inner.a = config.innerBgAlpha;
        spriteRender->SetColor(inner);
    }
    if (auto* skins = PelkoParade::UISkinManager::Instance()) {
        skins->TryChangeSkin(static_cast<PelkoParade::UISkinType>(config.SkinId));
    }
    GamePrefs::SetInt(BgSelectIndexKey, wrapped);
    GamePrefs::Save();
}

}  // namespace KestinGame::Pelko::UI
