#include "framework/ui/UICornerRadius_Rectangle.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIMaterialShaders.h"

namespace KavoFramWork {

namespace {

constexpr const char* kTexSampleST = "_TexSampleST";
constexpr const char* kCornerRadius = "_CornerRadius";
constexpr const char* kCornerSmooth = "_CornerSmooth";
constexpr const char* kAspect = "_Aspect";
constexpr const char* kCornerMaskValue = "_CornerMaskValue";
constexpr const char* kCornerMaskKeyword = "USE_CORNER_MASK";
constexpr float kSameSampleST = 1e-10f;

float Flag(bool on) {
    return on ? 1.0f : 0.0f;
}

}  // namespace

void UICornerRadius_Rectangle::Init() {
    if (m_IsInit) {
        return;
    }
    m_IsInit = true;
    m_Material = UIMaterialShaders::Create(UIMaterialShaders::kCornerRadius, "UICornerRadius_Rectangle");
    m_Graphic = GetComponent<Engine::Graphic>();
    if (m_Graphic && m_Material) {
        m_Graphic->SetMaterial(m_Material.Get());
    }
}

void UICornerRadius_Rectangle::Awake() {
    Init();
}

void UICornerRadius_Rectangle::Start() {
    MarkDirty();
    ApplyDirty();
}

void UICornerRadius_Rectangle::OnEnable() {
    m_PreRender.Attach(UICamera::PreRenderHandler::Bind(this, &UICornerRadius_Rectangle::OnPreRender));
}

void UICornerRadius_Rectangle::OnDisable() {
    m_PreRender.Detach();
}

void UICornerRadius_Rectangle::OnDestroy() {
    m_PreRender.Detach();
    if (m_Graphic && m_Material && m_Graphic->GetMaterial() == m_Material.Get()) {
        m_Graphic->SetMaterial(nullptr);
    }
    if (Engine::Material* material = m_Material.Get()) {
        Engine::Object::Destroy(material);
    }
}

void UICornerRadius_Rectangle::SetCornerRadius(float value) {
    _cornerRadius = std::clamp(value, 0.0f, 1.0f);
    MarkDirty();
}

void UICornerRadius_Rectangle::SetSmooth(float value) {
    _smooth = std::clamp(value, 0.0f, 1.0f);
    MarkDirty();
}

void UICornerRadius_Rectangle::SetCornerPosEnable(bool value) {
    _cornerPosInfo.enable = value;
    MarkDirty();
}

void UICornerRadius_Rectangle::SetCornerPosBottomLeft(bool value) {
    _cornerPosInfo.bottomLeft = value;
    MarkDirty();
}

void UICornerRadius_Rectangle::SetCornerPosTopLeft(bool value) {
    _cornerPosInfo.topLeft = value;
    MarkDirty();
}

void UICornerRadius_Rectangle::SetCornerPosTopRight(bool value) {
    _cornerPosInfo.topRight = value;
    MarkDirty();
}

void UICornerRadius_Rectangle::SetCornerPosBottomRight(bool value) {
    _cornerPosInfo.bottomRight = value;
    MarkDirty();
}

void UICornerRadius_Rectangle::OnPreRender(UICamera* camera) {
    (void)camera;
    // A rect resized by its layout changes the aspect the corners are drawn with.
    if (m_Material && Aspect() != m_AppliedAspect) {
        MarkDirty();
    }
    ApplyDirty();
}

void UICornerRadius_Rectangle::ApplyImmediate() {
    Init();
    MarkDirty();
    ApplyDirty();
}

void UICornerRadius_Rectangle::ApplyDirty() {
    if (m_IsDirty) {
        m_IsDirty = false;
        ApplyCorners();
    }
    if (m_IsTexSampleSTDirty) {
        m_IsTexSampleSTDirty = false;
        if (m_Material && m_Graphic) {
            m_Material->SetVector(kTexSampleST, m_TexSampleST);
        }
    }
}

float UICornerRadius_Rectangle::Aspect() const {
    auto* rect = dynamic_cast<Engine::RectTransform*>(GetTransform());
    if (rect == nullptr) {
        return 1.0f;
    }
    Engine::Vector3 scale = rect->GetLossyScale();
    Engine::Rect r = rect->GetRect();
    float divisor = scale.y * r.height;
    return divisor != 0.0f ? scale.x * r.width / divisor : 1.0f;
}

void UICornerRadius_Rectangle::ApplyCorners() {
    Engine::Material* material = m_Material.Get();
    if (material == nullptr || !m_Graphic) {
        return;
    }
    material->SetFloat(kCornerRadius, _cornerRadius);
    material->SetFloat(kCornerSmooth, _smooth);
    float aspect = Aspect();
    m_AppliedAspect = aspect;
    material->SetVector(kAspect, {aspect, aspect != 0.0f ? 1.0f / aspect : 0.0f, 1.0f, 1.0f});
    if (!_cornerPosInfo.enable) {
        material->DisableKeyword(kCornerMaskKeyword);
        return;
    }
    material->EnableKeyword(kCornerMaskKeyword);
    material->SetVector(kCornerMaskValue, {Flag(_cornerPosInfo.bottomLeft), Flag(_cornerPosInfo.topLeft),
                                           Flag(_cornerPosInfo.topRight), Flag(_cornerPosInfo.bottomRight)});
}

void UICornerRadius_Rectangle::SetTexSampleST(Engine::Vector4 sampleST) {
    Engine::Vector4 d{sampleST.x - m_TexSampleST.x, sampleST.y - m_TexSampleST.y,
                      sampleST.z - m_TexSampleST.z, sampleST.w - m_TexSampleST.w};
    if (d.x * d.x + d.y * d.y + d.z * d.z + d.w * d.w < kSameSampleST) {
        return;
    }
    m_TexSampleST = sampleST;
    m_IsTexSampleSTDirty = true;
}

void UICornerRadius_Rectangle::AdaptTextureSize(int texWidth, int texHeight,
                                                TextureSizeAdaptStyle adaptStyle) {
    auto* rect = dynamic_cast<Engine::RectTransform*>(GetTransform());
    Engine::Rect r = rect != nullptr ? rect->GetRect() : Engine::Rect{};
    if (r.width == 0 || r.height == 0 || texWidth == 0 || texHeight == 0) {
        SetTexSampleST({1, 1, 0, 0});
        return;
    }
    float t = static_cast<float>(texWidth) / static_cast<float>(texHeight);
    float ratio = r.width / r.height;
    if (t < ratio) {
        float band = t / ratio;
        float spare = 1.0f - band;
        float offset = adaptStyle == TextureSizeAdaptStyle::Top      ? spare
                       : adaptStyle == TextureSizeAdaptStyle::Center ? spare / 2
                                                                     : 0.0f;
        SetTexSampleST({1, band, 0, offset});
    } else if (t > ratio) {
        float band = ratio / t;
        SetTexSampleST({band, 1, (1 - band) / 2, 0});
    } else {
        SetTexSampleST({1, 1, 0, 0});
    }
}

}  // namespace KavoFramWork
