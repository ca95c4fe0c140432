/*
 * Keeps a material's properties in one small table per kind, searched by name from the front,
 * beside a shader pointer set at construction. Setters go through Put and raise m_Version; getters
 * go through Look and fall back on a default when the name is absent. The kinds are separate, so
 * one name can hold both a float and a texture. A colour is stored twice, as itself and as a
 * Vector4, so that FindVector can return a pointer for either kind.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace Engine {

// GetShader dereferences m_Shader, so a null shader is replaced here.
Material::Material(const Shader* shader, std::string name)
    : Asset(std::move(name)), m_Shader(shader != nullptr ? shader : Shader::GetPlain()) {}

Material* Material::Create(const Shader* shader, std::string name) {
    return Asset::Create<Material>(shader, std::move(name));
}

Material* Material::Create(std::string_view shaderName, std::string name) {
    const Shader* shader = Shader::Find(shaderName);
    // Passing the null on would quietly give a plain material; callers of this overload must check
    // for null instead.
    if (shader == nullptr) {
        Log::Error("Material: cannot make '" + name + "' without its shader");
        return nullptr;
    }
    return Create(shader, std::move(name));
}

Material* Material::Instantiate(const Material& source) {
    Material* copy = Create(source.m_Shader, source.GetName());
    // Only the references are copied, so both materials share the textures. m_Version is not
    // copied.
    copy->m_Textures = source.m_Textures;
    copy->m_Floats = source.m_Floats;
    copy->m_Colors = source.m_Colors;
    copy->m_ColorVectors = source.m_ColorVectors;
    copy->m_Vectors = source.m_Vectors;
    copy->m_Keywords = source.m_Keywords;
    return copy;
}

// Overwrites in place or appends, so a name occurs at most once per table. An append can move the
// table's entries, which ends pointers obtained earlier from FindFloat or FindVector.
template <class T>
void Material::Put(Table<T>& table, std::string_view property, T value) {
    for (auto& [name, held] : table) {
        if (name == property) {
            held = std::move(value);
            return;
        }
    }
    table.emplace_back(std::string(property), std::move(value));
}

template <class T>
const T* Material::Look(const Table<T>& table, std::string_view property) {
    for (const auto& [name, held] : table) {
        if (name == property) {
            return &held;
        }
    }
    return nullptr;
}

void Material::SetTexture(std::string_view property, Texture* texture) {
    Put(m_Textures, property, Ref<Texture>(texture));
    ++m_Version;
}

Texture* Material::GetTexture(std::string_view property) const {
    const Ref<Texture>* held = Look(m_Textures, property);
    return held != nullptr ? held->Get() : nullptr;
}

void Material::SetFloat(std::string_view property, float value) {
    Put(m_Floats, property, value);
    ++m_Version;
}

float Material::GetFloat(std::string_view property) const {
    const float* held = Look(m_Floats, property);
    return held != nullptr ? *held : 0.0f;
}

void Material::SetColor(std::string_view property, Color value) {
    Put(m_Colors, property, value);
    // Written together with m_Colors so the two agree; one version step covers both.
    Put(m_ColorVectors, property, Vector4{value.r, value.g, value.b, value.a});
    ++m_Version;
}

Color Material::GetColor(std::string_view property) const {
    const Color* held = Look(m_Colors, property);
    return held != nullptr ? *held : Color::White();
}

void Material::SetVector(std::string_view property, Vector4 value) {
    Put(m_Vectors, property, value);
    ++m_Version;
}

Vector4 Material::GetVector(std::string_view property) const {
    const Vector4* held = Look(m_Vectors, property);
    return held != nullptr ? *held : Vector4{};
}

bool Material::HasProperty(std::string_view property) const {
    return Look(m_Textures, property) != nullptr || Look(m_Floats, property) != nullptr ||
           Look(m_Colors, property) != nullptr || Look(m_Vectors, property) != nullptr;
}

const float* Material::FindFloat(std::string_view property) const {
    return Look(m_Floats, property);
}

const Vector4* Material::FindVector(std::string_view property) const {
    // A colour hides a vector of the same name, whichever was set last.
    const Vector4* colour = Look(m_ColorVectors, property);
    return colour != nullptr ? colour : Look(m_Vectors, property);
}

void Material::EnableKeyword(std::string_view keyword) {
    // Enabling a keyword twice neither duplicates it nor raises the version.
    if (!IsKeywordEnabled(keyword)) {
        m_Keywords.emplace_back(keyword);
        ++m_Version;
    }
}

void Material::DisableKeyword(std::string_view keyword) {
    if (std::erase(m_Keywords, keyword) > 0) {
        ++m_Version;
    }
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(m_Keywords.begin(), m_Keywords.end(), keyword) != m_Keywords.end();
}

}  // namespace Engine
