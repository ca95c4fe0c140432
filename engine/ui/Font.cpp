/*
 * Reads glyph measurements and pictures for text through a font rasteriser and packs the pictures
 * into one shared atlas texture. A request goes through GetFace, which opens and keeps one face
 * per style and clamped size; measurements then come from that face's caches, while pictures are
 * rendered, given a place by Reserve and copied into the atlas. The faces share the atlas, its
 * shelf position and its generation number, so a glyph of one size can make the atlas grow for the
 * others. When it grows, pixel places stay valid but texture coordinates worked out from the old
 * height do not.
 */
#include "engine/ui/Font.h"

#include <algorithm>
#include <filesystem>
#include <unordered_map>
#include <utility>

#include "engine/assets/AssetLoaders.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/IFontRasterizer.h"
#include "engine/ui/UISystem.h"

namespace Engine {

namespace {

// Empty pixels kept to the right of and below each glyph, so that neighbours in the atlas never
// touch.
constexpr int kPadding = 1;
constexpr int kMaxAtlas = 4096;
// Families such as Lato name their upright file "Name-Regular" and the others "Name-Bold", ...
constexpr const char* kRegularSuffix = "-Regular";

// A function-local static is built on first call, so a factory can be installed even while other
// static objects are still being initialised.
Font::RasterizerFactory& Factory() {
    static Font::RasterizerFactory factory;
    return factory;
}

}  // namespace

// What is kept for one style and size. The images hold atlas places in pixels, which survive
// growth, and a code point in failed is not rendered again for this face.
struct Font::Face {
    std::unique_ptr<IFontFace> font;
    float ascent = 0;
    float height = 0;
    float lineSkip = 0;
    std::unordered_map<char32_t, GlyphMetrics> metrics;
    std::unordered_map<char32_t, GlyphImage> images;
    std::unordered_map<char32_t, bool> failed;
};

// The base class is initialised before m_Path, so the name is taken from the path before the
// string is moved away. Without a rasteriser the object still exists, but GetFace returns null and
// the measurements come back as zero.
Font::Font(std::string path) : Asset(std::filesystem::path(path).stem().string()), m_Path(std::move(path)) {
    if (Factory()) {
        m_Rasterizer = Factory()();
    }
    if (!m_Rasterizer) {
        Log::Error("Font: there is no font rasteriser to read fonts with");
    }
}

// Delegates with an empty path to get the rasteriser, then puts the given name in both the asset
// name and m_Path, where it serves error messages. Non-empty m_Bytes is what makes Open read from
// memory.
Font::Font(std::string name, std::vector<std::uint8_t> bytes) : Font(std::string()) {
    SetName(name);
    m_Path = std::move(name);
    m_Bytes = std::move(bytes);
}

Font::~Font() {
    m_Faces.clear();  // before the rasteriser that opened them
}

// Affects only fonts constructed afterwards; a font keeps the rasteriser it made in its
// constructor.
Font::RasterizerFactory Font::SetRasterizerFactory(RasterizerFactory factory) {
    return std::exchange(Factory(), std::move(factory));
}

Font* Font::Load(const std::string& path) {
    std::error_code error;
    // The error_code overload reports a failed lookup as false instead of throwing.
    if (!std::filesystem::is_regular_file(path, error)) {
        Log::Error("Font: no font file at " + path);
        return nullptr;
    }
    Font* font = Asset::Create<Font>(path);
    // Opening a face is the real test that the file is a font. On success the face stays cached
    // for later use at size 16; on failure the half-made asset is destroyed so that it does not
    // linger.
    if (font->GetFace(FontStyle::Normal, 16) == nullptr) {
        DestroyImmediate(font);
        return nullptr;
    }
    return font;
}

Font* Font::FromBytes(std::string name, std::vector<std::uint8_t> bytes) {
    Font* font = Asset::Create<Font>(std::move(name), std::move(bytes));
    if (font->GetFace(FontStyle::Normal, 16) == nullptr) {
        DestroyImmediate(font);
        return nullptr;
    }
    return font;
}

// Goes through the bytes rather than a path, so fonts loaded this way never look for sibling bold
// or italic files.
void Font::RegisterLoader() {
    AssetLoaders::Register<Font>({"ttf", "otf"},
                                 [](const AssetData& data) { return FromBytes(data.name, data.bytes); });
}

Font* Font::GetDefault() {
    return UISystem::Get().GetDefaultFont();
}

// Finds the family's own file for a style, or returns an empty string when there is none. For
// bold, "Lato-Regular.ttf" loses its suffix to become "Lato" and gives "Lato-Bold.ttf" in the same
// folder; "Name.ttf" gives "Name-Bold.ttf".
std::string Font::StyledPath(FontStyle style) const {
    if (style == FontStyle::Normal) {
        return m_Path;
    }
    std::filesystem::path path(m_Path);
    std::string stem = path.stem().string();
    if (stem.ends_with(kRegularSuffix)) {
        stem.resize(stem.size() - std::string_view(kRegularSuffix).size());
    }
    std::vector<std::string> suffixes;
    if (style == FontStyle::Bold) {
        suffixes = {"-Bold"};
    } else if (style == FontStyle::Italic) {
        // Families differ in what they call the slanted file, so both names are tried and the
        // first that exists wins.
        suffixes = {"-Oblique", "-Italic"};
    } else {
        suffixes = {"-BoldOblique", "-BoldItalic"};
    }
    for (const std::string& suffix : suffixes) {
        std::filesystem::path candidate = path.parent_path() / (stem + suffix + path.extension().string());
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) {
            return candidate.string();
        }
    }
    return {};
}

std::unique_ptr<IFontFace> Font::Open(FontStyle style, int size, std::string& error) const {
    if (!m_Bytes.empty()) {
        return m_Rasterizer->OpenBytes(m_Bytes, size, style, error);
    }
    std::string styled = StyledPath(style);
    // A file that is already bold or italic is opened as Normal, otherwise the rasteriser would
    // add its synthetic style on top. The wanted style is passed on only when the regular file has
    // to stand in.
    return styled.empty() ? m_Rasterizer->OpenFile(m_Path, size, style, error)
                          : m_Rasterizer->OpenFile(styled, size, FontStyle::Normal, error);
}

Font::Face* Font::GetFace(FontStyle style, int size) {
    if (!m_Rasterizer) {
        return nullptr;
    }
    // Clamped before the key is made, so sizes 600 and 512 share one face and a size of 0 or less
    // becomes 1. Measurements are then those of the clamped size.
    size = std::clamp(size, 1, 512);
    auto key = std::make_pair(static_cast<int>(style), size);
    if (auto found = m_Faces.find(key); found != m_Faces.end()) {
        return found->second.get();
    }
    std::string error;
    std::unique_ptr<IFontFace> font = Open(style, size, error);
    if (!font) {
        Log::Error("Font: cannot open " + m_Path + ": " + error);
        return nullptr;
    }
    auto face = std::make_unique<Face>();
    face->ascent = static_cast<float>(font->GetAscent());
    face->height = static_cast<float>(font->GetHeight());
    face->lineSkip = static_cast<float>(font->GetLineSkip());
    face->font = std::move(font);
    // The face lives on the heap behind a unique_ptr, so this pointer stays good while other faces
    // are added to the map.
    Face* result = face.get();
    m_Faces.emplace(key, std::move(face));
    return result;
}

GlyphMetrics Font::GetGlyph(FontStyle style, int size, char32_t codepoint) {
    Face* face = GetFace(style, size);
    if (face == nullptr) {
        return {};
    }
    if (auto found = face->metrics.find(codepoint); found != face->metrics.end()) {
        return found->second;
    }
    GlyphMetrics metrics;
    int advance = 0, minX = 0;
    if (face->font->HasGlyph(codepoint) && face->font->GetGlyphMetrics(codepoint, advance, minX)) {
        metrics = GlyphMetrics{static_cast<float>(advance), static_cast<float>(minX), true};
    } else if (codepoint != U'?') {
        // The fallback recurses once at most, since '?' itself does not take this branch. The
        // result is stored under the missing code point too, so the next lookup is direct; if '?'
        // is absent as well, present stays false.
        metrics = GetGlyph(style, size, U'?');
    }
    face->metrics.emplace(codepoint, metrics);
    return metrics;
}

float Font::GetKerning(FontStyle style, int size, char32_t previous, char32_t codepoint) {
    Face* face = GetFace(style, size);
    return face != nullptr ? static_cast<float>(face->font->GetKerning(previous, codepoint)) : 0.0f;
}

float Font::GetAscent(FontStyle style, int size) {
    Face* face = GetFace(style, size);
    return face != nullptr ? face->ascent : 0.0f;
}

float Font::GetHeight(FontStyle style, int size) {
    Face* face = GetFace(style, size);
    return face != nullptr ? face->height : 0.0f;
}

float Font::GetLineHeight(FontStyle style, int size) {
    Face* face = GetFace(style, size);
    return face != nullptr ? face->lineSkip : 0.0f;
}

Texture2D* Font::GetAtlas() {
    if (!m_Atlas) {
        m_Atlas = Texture2D::Create(m_AtlasWidth, m_AtlasHeight, GetName() + " Atlas");
        m_ShelfX = m_ShelfY = m_ShelfHeight = 0;
    }
    return m_Atlas.Get();
}

// Doubles the height and keeps the width. With the same row length the old pixels can be copied as
// one block, and a glyph at row 100 stays there while its coordinate goes from 100/512 to
// 100/1024. The new generation tells holders of such coordinates to work them out again.
void Font::Grow() {
    Texture2D* old = GetAtlas();
    int width = m_AtlasWidth, height = m_AtlasHeight * 2;
    Texture2D* grown = Texture2D::Create(width, height, GetName() + " Atlas");
    // Rows are kept from the top, so glyph places stay; only their UVs move.
    std::span<const Color32> from = old->GetRawPixels();
    std::copy(from.begin(), from.end(), grown->GetRawPixels().begin());
    grown->Apply();
    DestroyImmediate(old);
    m_Atlas = grown;
    m_AtlasHeight = height;
    ++m_Generation;
}

// Packs glyphs left to right on shelves as tall as their tallest glyph. In a 512-wide atlas with
// the shelf at 500, a glyph 20 wide needs 521, so a new shelf starts; if the old one was 18 tall,
// it starts 19 rows further down. A glyph wider than 511 can never fit, because only the height
// grows.
bool Font::Reserve(int width, int height, int& x, int& y) {
    GetAtlas();
    if (width + kPadding > m_AtlasWidth) {
        return false;
    }
    if (m_ShelfX + width + kPadding > m_AtlasWidth) {
        m_ShelfY += m_ShelfHeight + kPadding;
        m_ShelfX = 0;
        m_ShelfHeight = 0;
    }
    // A loop, since one doubling may not be enough for a tall glyph. The height can reach
    // kMaxAtlas but not pass it.
    while (m_ShelfY + height + kPadding > m_AtlasHeight) {
        if (m_AtlasHeight * 2 > kMaxAtlas) {
            Log::Warning("Font: the glyph atlas of " + GetName() + " is full");
            return false;
        }
        Grow();
    }
    x = m_ShelfX;
    y = m_ShelfY;
    m_ShelfX += width + kPadding;
    m_ShelfHeight = std::max(m_ShelfHeight, height);
    return true;
}

bool Font::GetGlyphImage(FontStyle style, int size, char32_t codepoint, GlyphImage& out) {
    Face* face = GetFace(style, size);
    if (face == nullptr || face->failed.contains(codepoint)) {
        return false;
    }
    if (auto found = face->images.find(codepoint); found != face->images.end()) {
        out = found->second;
        return true;
    }
    GlyphMetrics metrics = GetGlyph(style, size, codepoint);
    char32_t drawn = face->font->HasGlyph(codepoint) ? codepoint : U'?';
    GlyphBitmap bitmap;
    // The size check keeps the copy below from reading past the end of the alpha data.
    const bool rendered = metrics.present && face->font->RenderGlyph(drawn, bitmap) &&
                          bitmap.alpha.size() == static_cast<std::size_t>(bitmap.width * bitmap.height);
    GlyphImage image;
    if (!rendered || !Reserve(bitmap.width, bitmap.height, image.x, image.y)) {
        // A full atlas counts as a failure too, so this glyph is not tried again for this face and
        // the warning is not repeated for it.
        face->failed.emplace(codepoint, true);
        return false;
    }
    image.width = bitmap.width;
    image.height = bitmap.height;
    image.offsetX = std::min(0.0f, metrics.minX);
    image.top = face->ascent;
    // Fetched only after Reserve, which may have replaced the texture and destroyed the one before
    // it.
    std::span<Color32> pixels = GetAtlas()->GetRawPixels();
    for (int row = 0; row < bitmap.height; ++row) {
        for (int column = 0; column < bitmap.width; ++column) {
            // White with the coverage as alpha, so the picture carries no colour of its own.
            pixels[static_cast<std::size_t>((image.y + row) * m_AtlasWidth + image.x + column)] =
                Color32{255, 255, 255, bitmap.alpha[static_cast<std::size_t>(row * bitmap.width + column)]};
        }
    }
    GetAtlas()->Apply();
    face->images.emplace(codepoint, image);
    out = image;
    return true;
}

}  // namespace Engine
