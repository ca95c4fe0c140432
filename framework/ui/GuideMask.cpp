/*
 * Builds a dimming mesh with a rectangular hole over a target element and turns presses and
 * releases into click events. The target's corners are measured in the mask's own space, and a
 * changed rectangle marks the mesh dirty so that OnPopulateMesh draws the bands and the feathered
 * quad from it. Raycast stores whether the pointer is in the hole, and Update reads that stored
 * answer when it reports a press or release. The shader has to be registered before Awake runs for
 * the mask to get its own material.
 */
#include "framework/ui/GuideMask.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "framework/core/events/CEventManager.h"
#include "framework/core/events/TEventData.h"
#include "framework/core/kernel/RoutineController.h"
#include "framework/core/tools/CanvasMetrics.h"

namespace KavoFramWork {

namespace {

// The hole quad fades out towards its middle; the bands sample its (0, 0) corner and stay opaque.
constexpr const char* kGuideMaskFragment = R"(
uniform float _Feather;
vec4 Effect() {
    vec4 color = texture(_MainTex, vUV) * vColor;
    float edge = min(min(vUV.x, 1.0 - vUV.x), min(vUV.y, 1.0 - vUV.y));
    return vec4(color.rgb, color.a * (1.0 - smoothstep(0.0, max(_Feather, 0.0001), edge)));
}
)";
// A distance in the hole quad's UV units: at 0.04 from an edge smoothstep gives 0.5 and half the
// alpha remains, and from 0.08 inwards the quad is fully clear.
constexpr float kFeather = 0.08f;

// A channel in 8 bits: clamped, times 255, rounded to the nearest with ties to even.
std::uint8_t Channel(float value) {
    // The clamp keeps the product within 0 to 255, so the cast cannot overflow. A value of 0.5
    // gives 127.5, which goes to the even neighbour 128.
    return static_cast<std::uint8_t>(std::nearbyint(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

void GuideMask::RegisterShader() {
    Engine::Shader::Register(kShaderName, Engine::ShaderDesc{"_MainTex", kGuideMaskFragment});
}

void GuideMask::Awake() {
    // A material that is already set is kept, and without a registered shader none is created.
    if (GetMaterial() == nullptr && Engine::Shader::Find(kShaderName) != nullptr) {
        Engine::Material* material = Engine::Material::Create(kShaderName, "GuideMask");
        material->SetFloat("_Feather", kFeather);
        SetMaterial(material);
    }
}

void GuideMask::Init() {
    Engine::Vector2 size = CanvasMetrics::GetCanvasActiveSize();
    _maskRect = Engine::Rect{0, 0, size.x, size.y};
    _haveRecordDown = false;
}

void GuideMask::SetTexture(Engine::Texture* texture) {
    m_Texture = texture;
    SetVerticesDirty();
}

void GuideMask::SetTarget(Engine::RectTransform* target) {
    _isRaycastTarget = false;
    _targetItem = target;
    // A target that is inactive now keeps this flag set, so Update calls RefreshView every frame
    // until the target can be measured and the hole appears.
    if (target != nullptr) {
        target->SetHasChanged(true);
    }
    RefreshView();
}

void GuideMask::Measure(Engine::RectTransform& target) {
    Engine::Transform* own = GetTransform();
    std::array<Engine::Vector3, 4> corners = target.GetWorldCorners();
    Engine::Vector3 first = own->InverseTransformPoint(corners[0]);
    // Starts as a zero-sized box on the first corner, so the mask's origin is not drawn into the
    // bounds. Encapsulating all four corners then gives an upright box even for a rotated target.
    _bounds = Engine::Bounds(first, Engine::Vector3{});
    for (const Engine::Vector3& corner : corners) {
        _bounds.Encapsulate(own->InverseTransformPoint(corner));
    }
    newMin = Engine::Vector2{_bounds.GetMin().x, _bounds.GetMin().y};
    newMax = Engine::Vector2{_bounds.GetMax().x, _bounds.GetMax().y};
}

void GuideMask::RefreshView() {
    Engine::RectTransform* target = _targetItem.Get();
    if (target != nullptr && target->GetSceneObject()->GetActiveSelf()) {
        Measure(*target);
        // Cleared only after a measurement; otherwise Update would measure again in every frame.
        target->SetHasChanged(false);
    } else {
        newMin = newMax = Engine::Vector2{};
    }
    // The squared distance is compared, so a corner that moved less than 0.00001 units counts as
    // unmoved and the mesh is not rebuilt.
    auto same = [](Engine::Vector2 a, Engine::Vector2 b) { return (a - b).SqrMagnitude() < 1e-10f; };
    if (same(newMin, targetMin) && same(newMax, targetMax)) {
        return;
    }
    targetMin = newMin;
    targetMax = newMax;
    SetVerticesDirty();
}

void GuideMask::OnEnable() {
    Graphic::OnEnable();
    Engine::Ref<GuideMask> self(this);
    // Listening starts one frame late, so a press in the frame that enables the mask is not
    // recorded. By then the mask may be gone or inactive, hence both checks.
    RoutineController::DelayDoActionNextFrame([self] {
        if (self && self->GetSceneObject()->GetActiveInHierarchy()) {
            self->_run = true;
        }
    });
}

void GuideMask::OnDisable() {
    Graphic::OnDisable();
    _run = false;
    _haveRecordDown = false;
}

void GuideMask::Update() {
    // The press is handled before the release, so a click that begins and ends within one frame is
    // still reported. Only the press needs _run; the release needs a recorded press.
    if (Engine::Input::GetMouseButtonDown(0) && _run) {
        _haveRecordDown = true;
        if (_pointDownAct) {
            _pointDownAct(_isRaycastTarget);
        }
    }
    if (_haveRecordDown && Engine::Input::GetMouseButtonUp(0)) {
        if (sendClickMessage) {
            _haveRecordDown = false;
            CEventManager::Instance()->DispatchEvent_Auto(CEventType::GUIDE_CLICK_MASK, _isRaycastTarget);
        } else {
            CEventManager::Instance()->DispatchEvent_Auto(CEventType::GUIDE_CLICK_MASK, false);
        }
    }
    Engine::RectTransform* target = _targetItem.Get();
    if (target != nullptr && target->GetHasChanged()) {
        RefreshView();
    }
}

bool GuideMask::Raycast(Engine::Vector2 screenPoint, const Engine::Camera* eventCamera) const {
    const Engine::RectTransform* target = _targetItem.Get();
    if (target == nullptr || !GetRaycastTarget() || !target->GetSceneObject()->GetActiveInHierarchy()) {
        // Without a usable target the mask takes the pointer and counts it as a hit, so any click
        // is reported as successful.
        _isRaycastTarget = true;
        return true;
    }
    if (Engine::RectTransform::RectangleContainsScreenPoint(*target, screenPoint, eventCamera)) {
        _isRaycastTarget = true;
        return rayStop;
    }
    _isRaycastTarget = false;
    return true;
}

Engine::UIVertex GuideMask::Corner(Engine::Vector2 position, Engine::Vector2 uv) const {
    Engine::Color color = GetColor();
    Engine::Color32 color32{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    return Engine::UIVertex{{position.x, position.y, 0}, color32, uv, {}};
}

void GuideMask::OnPopulateMesh(Engine::VertexHelper& vertices) {
    vertices.Clear();
    if (!_targetItem) {
        return;
    }
    const float halfW = _maskRect.width / 2;
    const float halfH = _maskRect.height / 2;
    // Outer corners are 0, 1, 6, 7 and hole corners 2, 3, 4, 5, each set running top left, top
    // right, bottom left, bottom right. kBands relies on this order. A mask of 1000 by 600 has its
    // outer corners at plus or minus 500 and 300.
    const std::array<Engine::Vector2, 8> v{Engine::Vector2{-halfW, halfH},
                                           Engine::Vector2{halfW, halfH},
                                           Engine::Vector2{targetMin.x, targetMax.y},
                                           targetMax,
                                           targetMin,
                                           Engine::Vector2{targetMax.x, targetMin.y},
                                           Engine::Vector2{-halfW, -halfH},
                                           Engine::Vector2{halfW, -halfH}};
    for (const Engine::Vector2& corner : v) {
        vertices.AddVert(Corner(corner, {0, 0}));
    }
    // Two triangles a band, in the order top, right, bottom, left.
    constexpr std::array<int, 24> kBands{2, 0, 1, 2, 1, 3, 3, 1, 7, 3, 7, 5,
                                         5, 7, 6, 5, 6, 4, 4, 6, 0, 4, 0, 2};
    for (std::size_t i = 0; i < kBands.size(); i += 3) {
        vertices.AddTriangle(kBands[i], kBands[i + 1], kBands[i + 2]);
    }
    // The hole: v2, v4, v5, v3, with the mask texture stretched over it.
    vertices.AddUIVertexQuad(
        {Corner(v[2], {0, 1}), Corner(v[4], {0, 0}), Corner(v[5], {1, 0}), Corner(v[3], {1, 1})});
}

}  // namespace KavoFramWork
