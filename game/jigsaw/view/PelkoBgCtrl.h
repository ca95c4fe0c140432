#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/kernel/SceneSingleton.h"
#include "framework/loading/TextureCache.h"
#include "game/jigsaw/view/PelkoBgConfig.h"

namespace KestinGame::Pelko::UI {

// The table's background: a plain clear colour of the background camera, or a built-in texture
// on a quad that fills the camera's view; each with its tint of the board's inner background and
// its UI skin. The choice is remembered in the preference store.
class PelkoBgCtrl final : public KavoFramWork::SceneSingleton<PelkoBgCtrl> {
public:
    static constexpr const char* BgSelectIndexKey = "JgisawBgCtrlSaveIndex";
    static constexpr float kProtectSeconds = 10.0f;
    static constexpr float kDefaultPictureWidth = 10.0f;

    // Set on the scene object.
    Engine::Ref<Engine::Camera> _camera;
    std::vector<PelkoBgConfig> configs;
    Engine::Ref<Engine::MeshRenderer> mr_paper;
    Engine::Ref<Engine::SpriteRenderer> spriteRender;

    void SetBgWithIndex(int index);
    int GetCurBgIndex() const { return curConfig ? curConfig->index : 0; }
    int GetSkinId() const { return curConfig ? curConfig->SkinId : 0; }
    bool IsDarkBg() const { return curConfig && curConfig->SkinId == 1; }
    const std::optional<PelkoBgConfig>& CurConfig() const { return curConfig; }

protected:
    void OnInit() override;

private:
    // The paper quad's unit mesh and plain material when the scene gave none.
    void PreparePaper();
    // A white square the size of the picture for the inner background when it has no sprite.
    void PrepareInnerBg();
    const PelkoBgConfig* Find(int index) const;
    void ReleaseTexture();
    // The background's texture, cached under its name; none (logged) when its resource is missing.
    std::shared_ptr<KavoFramWork::TextureCache> TextureOf(const PelkoBgConfig& config) const;
    void ShowPaper(Engine::Texture2D* texture);
    void Apply(const PelkoBgConfig& config, int wrapped);

    std::optional<PelkoBgConfig> curConfig;
    std::shared_ptr<KavoFramWork::TextureCache> m_Texture;
    bool notFirstSet = false;
};

}  // namespace KestinGame::Pelko::UI
