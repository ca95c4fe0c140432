/*
 * Stores a texture's size, turning a negative width or height into 0 at construction and on every
 * later SetSize.
 */
#include "engine/render/Texture.h"

#include <algorithm>

namespace Engine {

Texture::Texture(std::string name, int width, int height)
    : Asset(std::move(name)), m_Width(std::max(width, 0)), m_Height(std::max(height, 0)) {}

void Texture::SetSize(int width, int height) {
    m_Width = std::max(width, 0);
    m_Height = std::max(height, 0);
}

}  // namespace Engine
