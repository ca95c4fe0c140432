/*
 * Holds the fragment code of three UI effects (rounded corners, grey and a moving light band) and
 * makes materials from them. Create registers all three shaders before it builds a material, so
 * callers need no setup call. The corner effect measures the distance to a rounded rectangle in
 * units of the shorter side and fades alpha across that edge, while the other two change colour
 * and keep alpha.
 */
#include "framework/ui/UIMaterialShaders.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace KavoFramWork {

namespace {

// vUV2 is the place in the graphic's rect; the texture is sampled through the sample rectangle,
// which counts from the texture's bottom as vUV counts from its top.
constexpr const char* kCornerRadiusEffect = R"(
uniform vec4 _TexSampleST;
uniform float _CornerRadius;
uniform float _CornerSmooth;
uniform vec4 _Aspect;
#ifdef USE_CORNER_MASK
uniform vec4 _CornerMaskValue;
#endif
vec4 Effect() {
    vec2 sampled = vec2(vUV.x, 1.0 - vUV.y) * _TexSampleST.xy + _TexSampleST.zw;
    vec4 colour = texture(_MainTex, vec2(sampled.x, 1.0 - sampled.y)) * vColor;
    float aspect = _Aspect.x > 0.0 ? _Aspect.x : 1.0;
    // The rect in units of its shorter side, centred on the origin.
    vec2 halfSize = 0.5 * (aspect >= 1.0 ? vec2(aspect, 1.0) : vec2(1.0, 1.0 / aspect));
    vec2 p = (vUV2 - 0.5) * 2.0 * halfSize;
    float radius = clamp(_CornerRadius, 0.0, 0.5);
#ifdef USE_CORNER_MASK
    float rounded = p.x < 0.0 ? (p.y < 0.0 ? _CornerMaskValue.x : _CornerMaskValue.y)
                            : (p.y < 0.0 ? _CornerMaskValue.w : _CornerMaskValue.z);
    radius *= step(0.5, rounded);
#endif
    vec2 q = abs(p) - (halfSize - vec2(radius));
    float dist = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
    float edge = max(fwidth(dist), 1e-5) + _CornerSmooth * 0.1;
    colour.a *= clamp(0.5 - dist / edge, 0.0, 1.0);
    return colour;
}
)";

constexpr const char* kGrayEffect = R"(
vec4 Effect() {
    vec4 colour = texture(_MainTex, vUV) * vColor;
    float luma = dot(colour.rgb, vec3(0.299, 0.587, 0.114));
    return vec4(vec3(luma), colour.a);
}
)";

// _ScanlineSpeed acts as the band's position: at 0 and 1 the band lies just outside the rect, so
// nothing is lit. With a _ScanRaio of 0.1 and a position of 0.5, the centre is 0.5 and the band
// covers 0.4 to 0.6. At 0.55, band is 0.75 and profile 0.5, so the light is weighted by 0.25.
constexpr const char* kScanlineEffect = R"(
uniform sampler2D _LightTex;
uniform vec4 _ScanlineColor;
uniform float _ScanScale;
uniform float _ScanRaio;
uniform vec4 _GradientDirection;
uniform float _ScanlineSpeed;
vec4 Effect() {
    vec4 colour = texture(_MainTex, vUV) * vColor;
    vec2 direction = _GradientDirection.xy;
    direction = dot(direction, direction) > 1e-8 ? normalize(direction) : vec2(1.0, 0.0);
    // 0..1 across the rect along the direction, whatever its sign.
    float along = dot(vUV2 - 0.5, direction) / (abs(direction.x) + abs(direction.y)) + 0.5;
    float width = max(_ScanRaio, 1e-4);
    float centre = mix(-width, 1.0 + width, _ScanlineSpeed);
    float band = (along - centre) / (2.0 * width) + 0.5;
    if (band <= 0.0 || band >= 1.0) {
        return colour;
    }
    float profile = 1.0 - abs(band * 2.0 - 1.0);
    float light = profile * profile * texture(_LightTex, vec2(band, 0.5)).r * _ScanScale;
    return vec4(colour.rgb + _ScanlineColor.rgb * _ScanlineColor.a * light, colour.a);
}
)";

}  // namespace

void UIMaterialShaders::Register() {
    // A static initialiser runs once, even with concurrent first calls; later calls do nothing.
    static const bool registered = [] {
        Engine::ShaderDesc corner;
        corner.fragment = kCornerRadiusEffect;
        // Needed where the effect reads vUV2, as the corner and scanline effects do; the grey one
        // uses only vUV.
        corner.rectCoordinates = true;
        Engine::Shader::Register(kCornerRadius, corner);
        Engine::ShaderDesc gray;
        gray.fragment = kGrayEffect;
        Engine::Shader::Register(kGray, gray);
        Engine::ShaderDesc scanline;
        scanline.fragment = kScanlineEffect;
        scanline.rectCoordinates = true;
        Engine::Shader::Register(kScanline, scanline);
        return true;
    }();
    (void)registered;
}

// The shader name must not be null, because a string_view is built from it.
Engine::Material* UIMaterialShaders::Create(const char* shaderName, const char* materialName) {
    Register();
    return Engine::Material::Create(std::string_view(shaderName), materialName);
}

}  // namespace KavoFramWork
