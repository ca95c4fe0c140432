#pragma once

#include <string>

#include "engine/core/Asset.h"
#include "engine/core/LiveCounter.h"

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
    TextureWrapMode GetWrapMode() const { return m_Wrap; }
    void SetWrapMode(TextureWrapMode mode) { m_Wrap = mode; }
    // True when the renderer keeps smaller copies for drawing it scaled down (decoded images).
    bool GetUseMipMap() const { return m_UseMipMap; }
    void SetUseMipMap(bool use) { m_UseMipMap = use; }
    // True when the renderer keeps only the alpha (a mask): drawn as white at that alpha, in a
    // quarter of the memory. Set before the first draw.
    bool GetAlphaOnly() const { return m_AlphaOnly; }
    void SetAlphaOnly(bool alphaOnly) { m_AlphaOnly = alphaOnly; }
    // How many textures exist now.
    static int LiveCount() { return LiveCounter<Texture>::Count(); }

protected:
    Texture(std::string name, int width, int height);
    void SetSize(int width, int height);

private:
    int m_Width;
    int m_Height;
    FilterMode m_Filter = FilterMode::Bilinear;
    TextureWrapMode m_Wrap = TextureWrapMode::Clamp;
    bool m_UseMipMap = false;
    bool m_AlphaOnly = false;
    LiveCounter<Texture> m_Live;
};

}  // namespace Engine
