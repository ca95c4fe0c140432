#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector4.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"
#include "framework/loading/ITextureSizeAdaptor.h"
#include "framework/ui/CornerPosInfo.h"
#include "framework/ui/UIPreRenderHook.h"

namespace KavoFramWork {

// Draws the graphic on its object (image, raw image or text) with rounded corners through a
// material of its own, and can fit a texture into it by cropping. Setters only mark the
// component dirty; the material is written just before the UI camera draws, at most once a frame.
class UICornerRadius_Rectangle final : public Engine::Behaviour, public ITextureSizeAdaptor {
public:
    float cornerRadius() const { return _cornerRadius; }
    // Clamped to 0..1.
    void SetCornerRadius(float value);
    float smooth() const { return _smooth; }
    // Clamped to 0..1.
    void SetSmooth(float value);
    const CornerPosInfo& cornerPos() const { return _cornerPosInfo; }
    void SetCornerPosEnable(bool value);
    void SetCornerPosBottomLeft(bool value);
    void SetCornerPosTopLeft(bool value);
    void SetCornerPosTopRight(bool value);
    void SetCornerPosBottomRight(bool value);

    void MarkDirty() { m_IsDirty = true; }
    bool IsDirty() const { return m_IsDirty; }
    bool IsTexSampleSTDirty() const { return m_IsTexSampleSTDirty; }
    // Initialises if needed and writes every parameter now.
    void ApplyImmediate();
    // The sample rectangle (scale x, y, offset x, y) that covers the rect with the texture
    // without distortion; stored only when it differs from the current one.
    void AdaptTextureSize(int texWidth, int texHeight, TextureSizeAdaptStyle adaptStyle) override;
    // Sets the sample rectangle under the same rule.
    void SetTexSampleST(Engine::Vector4 sampleST);
    Engine::Vector4 GetTexSampleST() const { return m_TexSampleST; }
    Engine::Material* GetMaterial() const { return m_Material.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Init();
    void OnPreRender(UICamera* camera);
    void ApplyDirty();
    void ApplyCorners();
    float Aspect() const;

    float _cornerRadius = 0.028f;
    float _smooth = 0.0f;
    CornerPosInfo _cornerPosInfo;
    Engine::Vector4 m_TexSampleST{1, 1, 0, 0};
    Engine::Ref<Engine::Material> m_Material;
    Engine::Ref<Engine::Graphic> m_Graphic;
    bool m_IsInit = false;
    bool m_IsDirty = true;
    bool m_IsTexSampleSTDirty = true;
    float m_AppliedAspect = 0.0f;
    UIPreRenderHook m_PreRender;
};

}  // namespace KavoFramWork
