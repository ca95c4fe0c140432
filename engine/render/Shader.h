#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

// What a named shader draws: the texture property it draws by default and its fragment effect.
// `fragment` is GLSL ES 3.00 that defines `vec4 Effect()`; it can read the interpolated `vUV`,
// `vUV2` (second coordinate set) and `vColor` (vertex colour), the sampler `_MainTex`, and declare
// uniforms named after material properties (float, vec2, vec3, vec4, sampler2D), which the
// renderer fills from the material; each enabled material keyword is #defined.
struct ShaderDesc {
    std::string mainTexture = "_MainTex";
    std::string fragment;
    // For UI graphics: `vUV2` is the fragment's place in the graphic's rect, (0, 0) at its
    // bottom-left to (1, 1) at its top-right, whatever the mesh (slices, fills, glyphs), so that
    // the effect can shape the whole graphic.
    bool rectCoordinates = false;
};

// A named drawing effect. The engine knows "Engine/Plain", "Engine/Tinted" (times the material's
// "_Color"), "Engine/Gray" and "Engine/MaskedTile" (the picture cut by the alpha of "_TileMaskTex"
// at the second coordinates, the vertex colour's red adds a highlight, its alpha fades); a game
// registers its own names for the effects it needs.
class Shader {
public:
    Shader(std::string name, ShaderDesc desc) : m_Name(std::move(name)), m_Desc(std::move(desc)) {}
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    // The shader of that name, or null (logged) when none is registered.
    static const Shader* Find(std::string_view name);
    // Registers (or redefines) a named shader; the pointer stays valid for the process. An empty
    // fragment draws plainly.
    static const Shader* Register(std::string name, ShaderDesc desc);
    // The built-in plain shader.
    static const Shader* GetPlain();

    const std::string& GetName() const { return m_Name; }
    const ShaderDesc& GetDesc() const { return m_Desc; }
    // Changes when the shader is redefined.
    std::uint64_t GetRevision() const { return m_Revision; }

private:
    std::string m_Name;
    ShaderDesc m_Desc;
    std::uint64_t m_Revision = 1;
};

}  // namespace Engine
