#pragma once

#include <string>
#include <string_view>

namespace Engine {

// The ways the renderer can draw a texture.
enum class ShaderEffect {
    Plain,       // the texture times the colour
    Tinted,      // also times the material's tint colour
    Gray,        // the texture's luminance, times the colour
    MaskedTile,  // the picture cut by an alpha mask (second coordinate set), red adds a highlight
};

// What a named shader draws and which material properties it reads.
struct ShaderDesc {
    ShaderEffect effect = ShaderEffect::Plain;
    std::string mainTexture = "_MainTex";
    std::string maskTexture = "_TileMaskTex";
    std::string tintColor = "_Color";
};

// A named drawing effect. The engine knows "Engine/Plain", "Engine/Tinted", "Engine/Gray" and
// "Engine/MaskedTile"; a game registers its own names for the effects it needs.
class Shader {
public:
    Shader(std::string name, ShaderDesc desc) : m_Name(std::move(name)), m_Desc(std::move(desc)) {}
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    // The shader of that name, or null (logged) when none is registered.
    static const Shader* Find(std::string_view name);
    // Registers (or redefines) a named shader; the pointer stays valid for the process.
    static const Shader* Register(std::string name, ShaderDesc desc);
    // The built-in plain shader.
    static const Shader* GetPlain();

    const std::string& GetName() const { return m_Name; }
    const ShaderDesc& GetDesc() const { return m_Desc; }

private:
    std::string m_Name;
    ShaderDesc m_Desc;
};

}  // namespace Engine
