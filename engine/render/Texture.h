#pragma once

#include <string>

#include "engine/core/Asset.h"

namespace Engine {

enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Clamp, Repeat };

// Base of the textures a renderer can draw: pixel size, filtering and wrapping.
class Texture : public Asset {
public:
    int GetWidth() const { return m_Width; }
    int GetHeight() const { return m_Height; }
    FilterMode GetFilterMode() const { return m_Filter; }
    void SetFilterMode(FilterMode mode) { m_Filter = mode; }
    // Only clamping is drawn; the mode is kept for the callers that set it.
    TextureWrapMode GetWrapMode() const { return m_Wrap; }
    void SetWrapMode(TextureWrapMode mode) { m_Wrap = mode; }

protected:
    Texture(std::string name, int width, int height);
    void SetSize(int width, int height);

private:
    int m_Width;
    int m_Height;
    FilterMode m_Filter = FilterMode::Bilinear;
    TextureWrapMode m_Wrap = TextureWrapMode::Clamp;
};

}  // namespace Engine
