#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace Engine {

// A shader with its named properties: textures, floats, colours, vectors and keywords.
class Material final : public Asset {
public:
    Material(const Shader* shader, std::string name);

    // Makes a material of the shader (the plain one when null).
    static Material* Create(const Shader* shader, std::string name = {});
    // Makes a material of the named shader; null (logged) when the shader is unknown.
    static Material* Create(std::string_view shaderName, std::string name = {});
    // Makes a copy of the material with all its properties and its name.
    static Material* Instantiate(const Material& source);

    const Shader& GetShader() const { return *m_Shader; }

    // A null texture clears the property.
    void SetTexture(std::string_view property, Texture* texture);
    Texture* GetTexture(std::string_view property) const;
    // The texture the shader draws ("_MainTex" unless it names another).
    Texture* GetMainTexture() const { return GetTexture(m_Shader->GetDesc().mainTexture); }
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    void SetColor(std::string_view property, Color value);
    Color GetColor(std::string_view property) const;
    void SetVector(std::string_view property, Vector4 value);
    Vector4 GetVector(std::string_view property) const;
    // True when the material has a texture, float, colour or vector of that name.
    bool HasProperty(std::string_view property) const;
    // The float of that name, or null when it has none.
    const float* FindFloat(std::string_view property) const;
    // The colour (as r, g, b, a) or vector of that name, or null when it has neither.
    const Vector4* FindVector(std::string_view property) const;

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::vector<std::string>& GetKeywords() const { return m_Keywords; }

    // Changes with every property edit.
    std::uint64_t GetVersion() const { return m_Version; }

private:
    template <class T>
    using Table = std::vector<std::pair<std::string, T>>;
    template <class T>
    static void Put(Table<T>& table, std::string_view property, T value);
    template <class T>
    static const T* Look(const Table<T>& table, std::string_view property);

    const Shader* m_Shader;
    Table<Ref<Texture>> m_Textures;
    Table<float> m_Floats;
    Table<Color> m_Colors;
    Table<Vector4> m_ColorVectors;  // the colours as vectors, for FindVector
    Table<Vector4> m_Vectors;
    std::vector<std::string> m_Keywords;
    std::uint64_t m_Version = 1;
};

}  // namespace Engine
