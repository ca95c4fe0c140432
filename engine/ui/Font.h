#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/ui/FontStyle.h"

namespace Engine {

class IFontFace;
class IFontRasterizer;
class Texture2D;

// Metrics of one glyph at one size, in pixels of that size.
struct GlyphMetrics {
    float advance = 0;
    float minX = 0;
    bool present = false;
};

// Where a rendered glyph sits in the atlas: pixels from the atlas's top-left, and its drawing
// offset from the pen position (x) and from the baseline up to its top (y).
struct GlyphImage {
    int x = 0, y = 0, width = 0, height = 0;
    float offsetX = 0, top = 0;
};

// A TrueType font read by the installed rasteriser at any size and style (bold and italic come from
// the family's own files when they lie beside the regular one, "Name-Bold.ttf" beside "Name.ttf" or
// "Name-Regular.ttf", else from the rasteriser's synthetic styles).
// Measurements use the size in UI units, so they do not depend on the window. Rendered glyphs
// share one atlas texture that grows as needed; its generation changes when glyph UVs move.
class Font final : public Asset {
public:
    static constexpr const char* kDefaultDir = "/usr/share/fonts/truetype/lato";
    static constexpr const char* kDefaultFile = "Lato-Regular.ttf";

    // Makes the rasteriser a font reads with; null when it cannot.
    using RasterizerFactory = std::function<std::unique_ptr<IFontRasterizer>()>;
    // Sets the process's rasteriser factory (the platform backend library installs it) and gives
    // back the one it replaces. Without one, fonts do not load.
    static RasterizerFactory SetRasterizerFactory(RasterizerFactory factory);

    explicit Font(std::string path);
    // A font held in memory (a built-in resource or a bundle entry); its styles are synthetic.
    Font(std::string name, std::vector<std::uint8_t> bytes);
    ~Font() override;

    // Opens the font file; null (logged) when it cannot be read.
    static Font* Load(const std::string& path);
    // Reads a font from its file's bytes; null (logged) when they are no font.
    static Font* FromBytes(std::string name, std::vector<std::uint8_t> bytes);
    // Lets the resources load ".ttf" and ".otf" files as fonts.
    static void RegisterLoader();
    // The run's default font: Lato in the "font-dir" setting or the system folder.
    static Font* GetDefault();

    const std::string& GetPath() const { return m_Path; }
    // Metrics of a code point; absent glyphs fall back to '?'.
    GlyphMetrics GetGlyph(FontStyle style, int size, char32_t codepoint);
    float GetKerning(FontStyle style, int size, char32_t previous, char32_t codepoint);
    float GetAscent(FontStyle style, int size);
    float GetHeight(FontStyle style, int size);
    float GetLineHeight(FontStyle style, int size);
    // Renders the glyph into the atlas when it is not there yet; false when it cannot be drawn.
    bool GetGlyphImage(FontStyle style, int size, char32_t codepoint, GlyphImage& out);

    Texture2D* GetAtlas();
    int GetAtlasGeneration() const { return m_Generation; }

private:
    struct Face;
    Face* GetFace(FontStyle style, int size);
    std::string StyledPath(FontStyle style) const;
    bool Reserve(int width, int height, int& x, int& y);
    void Grow();

    std::unique_ptr<IFontFace> Open(FontStyle style, int size, std::string& error) const;

    std::string m_Path;
    std::vector<std::uint8_t> m_Bytes;
    std::unique_ptr<IFontRasterizer> m_Rasterizer;
    std::map<std::pair<int, int>, std::unique_ptr<Face>> m_Faces;
    Ref<Texture2D> m_Atlas;
    int m_AtlasWidth = 512;
    int m_AtlasHeight = 512;
    int m_ShelfX = 0, m_ShelfY = 0, m_ShelfHeight = 0;
    int m_Generation = 0;
};

}  // namespace Engine
