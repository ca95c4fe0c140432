/*
 * Holds the process-wide table of named shaders, filled with the four built-in effects on first
 * use. Find looks a name up, while Register adds an entry or rewrites the existing one in place.
 * Entries are never removed, which is why plain pointers to them can be kept.
 */
#include "engine/render/Shader.h"

#include <map>
#include <memory>

#include "engine/log/Log.h"

namespace Engine {

namespace {

// A second coordinate below zero marks a vertex without a texture (drawn in one batch with
// textured ones).
constexpr const char* kPlain = R"(
vec4 Effect() {
    if (vUV2.x < -0.5) {
        return vColor;
    }
    return texture(_MainTex, vUV) * vColor;
}
)";

constexpr const char* kTinted = R"(
uniform vec4 _Color;
vec4 Effect() {
    return texture(_MainTex, vUV) * vColor * _Color;
}
)";

// Weighs the channels into one brightness, so pure red (1, 0, 0) becomes 0.299 in all three. The
// vertex colour is multiplied in afterwards and can therefore still tint the gray.
constexpr const char* kGray = R"(
vec4 Effect() {
    vec4 colour = texture(_MainTex, vUV);
    float luma = dot(colour.rgb, vec3(0.299, 0.587, 0.114));
    return vec4(vec3(luma), colour.a) * vColor;
}
)";

// The three alphas multiply: an opaque picture with mask 0.5 and vertex alpha 0.5 ends at 0.25.
// The vertex red is added to every colour channel, so 0 leaves the picture's colours unchanged.
constexpr const char* kMaskedTile = R"(
uniform sampler2D _TileMaskTex;
vec4 Effect() {
    vec4 picture = texture(_MainTex, vUV);
    float cut = texture(_TileMaskTex, vUV2).a;
    return vec4(picture.rgb + vec3(vColor.r), picture.a * cut * vColor.a);
}
)";

using ShaderTable = std::map<std::string, std::unique_ptr<Shader>, std::less<>>;

ShaderTable MakeBuiltIns() {
    ShaderTable table;
    auto add = [&](const char* name, const char* fragment) {
        table.emplace(name, std::make_unique<Shader>(name, ShaderDesc{"_MainTex", fragment}));
    };
    add("Engine/Plain", kPlain);
    add("Engine/Tinted", kTinted);
    add("Engine/Gray", kGray);
    add("Engine/MaskedTile", kMaskedTile);
    return table;
}

ShaderTable& Table() {
    static ShaderTable table = MakeBuiltIns();
    return table;
}

}  // namespace

const Shader* Shader::Find(std::string_view name) {
    auto found = Table().find(name);
    if (found == Table().end()) {
        Log::Warning("Shader: no shader named '" + std::string(name) + "'");
        return nullptr;
    }
    return found->second.get();
}

const Shader* Shader::Register(std::string name, ShaderDesc desc) {
    if (desc.fragment.empty()) {
        desc.fragment = kPlain;
    }
    auto found = Table().find(name);
    if (found != Table().end()) {
        // Changing the shader in place keeps earlier pointers valid and lets them see the new
        // effect; the raised revision, 1 to 2 at the first redefinition, tells their holders that
        // it changed. This holds for the built-in names too.
        found->second->m_Desc = std::move(desc);
        ++found->second->m_Revision;
        return found->second.get();
    }
    // The name is copied here because it is still needed as the table key, into which it is moved
    // next.
    auto shader = std::make_unique<Shader>(name, std::move(desc));
    return Table().emplace(std::move(name), std::move(shader)).first->second.get();
}

const Shader* Shader::GetPlain() {
    static const Shader* plain = Table().find("Engine/Plain")->second.get();
    return plain;
}

}  // namespace Engine
