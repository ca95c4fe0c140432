/*
 * Masks a graphic with a circle by giving it a material of its own and feeding that material four
 * shader values. Setters only store a value and mark the component dirty; the UI camera's
 * pre-render callback, Start or ApplyImmediate then pushes the values through Apply.
 * RegisterShader has to run before the first Init, because Init looks for the shader once and is
 * not repeated.
 */
#include "framework/ui/CircleImage.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/Shader.h"
#include "framework/ui/UIManager.h"

namespace KavoFramWork {

namespace {

// _Inversion is -1 and _OffsetW 1 for the inside, 1 and 0 for the outside.
constexpr const char* kCircleFragment = R"(
uniform float _Radius;
uniform float _Smooth;
uniform float _Inversion;
uniform float _OffsetW;
vec4 Effect() {
    vec4 color = texture(_MainTex, vUV) * vColor;
    float edge = max(_Smooth, 0.0001);
    float outside = smoothstep(_Radius - edge, _Radius + edge, distance(vUV, vec2(0.5)));
    return vec4(color.rgb, color.a * clamp(_OffsetW + _Inversion * outside, 0.0, 1.0));
}
)";

}  // namespace

void CircleImage::RegisterShader() {
    Engine::Shader::Register(kShaderName, Engine::ShaderDesc{"_MainTex", kCircleFragment});
}

void CircleImage::SetRadius(float value) {
    // The corners lie about 0.7071 from the centre, so a radius of 0.708 reaches just past them;
    // 0.9 is stored as 0.708.
    m_radius = std::clamp(value, 0.0f, kMaxRadius);
    MarkDirty();
}

void CircleImage::SetSmooth(float value) {
    // Zero is allowed: the shader keeps the half-width of the edge at 0.0001 or more, since
    // smoothstep needs two different edges.
    m_smooth = std::clamp(value, 0.0f, kMaxSmooth);
    MarkDirty();
}

void CircleImage::SetInversion(bool value) {
    m_inversion = value;
    MarkDirty();
}

void CircleImage::Init() {
    if (m_isInit) {
        return;
    }
    m_isInit = true;
    if (Engine::Shader::Find(kShaderName) != nullptr) {
        m_material = Engine::Material::Create(kShaderName, "Circle");
    }
    m_graphic = GetSceneObject()->GetComponent<Engine::Graphic>();
    if (m_material && m_graphic) {
        m_graphic->SetMaterial(m_material.Get());
    }
}

void CircleImage::Awake() {
    Init();
}

void CircleImage::Start() {
    m_isDirty = false;
    Apply();
}

void CircleImage::ApplyImmediate() {
    // May come before Awake, so the material is set up here if need be.
    Init();
    m_isDirty = false;
    Apply();
}

void CircleImage::Apply() {
    Engine::Material* material = m_material.Get();
    if (material == nullptr || !m_graphic) {
        return;
    }
    // With the defaults 0.495 and 0.005 the alpha is full up to 0.49 from the centre and gone from
    // 0.5 on.
    material->SetFloat("_Radius", m_radius);
    material->SetFloat("_Smooth", m_smooth);
    material->SetFloat("_Inversion", m_inversion ? 1.0f : -1.0f);
    material->SetFloat("_OffsetW", m_inversion ? 0.0f : 1.0f);
}

UICamera* CircleImage::ManagerCamera() {
    UIManager* manager = UIManager::InstanceNotAutoCreate();
    return manager != nullptr ? manager->uiCamera() : nullptr;
}

void CircleImage::OnEnable() {
    if (UICamera* camera = ManagerCamera()) {
        camera->AddPreRenderCallback(
            UICamera::PreRenderHandler::Bind(this, &CircleImage::OnUICameraPreRender));
        m_subscribed = camera;
    }
}

void CircleImage::OnDisable() {
    // Uses the camera remembered by OnEnable, as the manager may be gone or hold another one by
    // now.
    if (UICamera* camera = m_subscribed.Get()) {
        camera->RemovePreRenderCallback(
            UICamera::PreRenderHandler::Bind(this, &CircleImage::OnUICameraPreRender));
    }
    m_subscribed = nullptr;
}

void CircleImage::OnUICameraPreRender(UICamera*) {
    if (m_isDirty) {
        m_isDirty = false;
        Apply();
    }
}

void CircleImage::OnDestroy() {
    Engine::Material* material = m_material.Get();
    // Taken off the graphic only if it is still this material; one set by other code stays.
    if (Engine::Graphic* graphic = m_graphic.Get();
        graphic != nullptr && graphic->GetMaterial() == material) {
        graphic->SetMaterial(nullptr);
    }
    if (material != nullptr) {
        Engine::Object::Destroy(material);
    }
    m_material = nullptr;
}

}  // namespace KavoFramWork
