#include "engine/ui/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <unordered_map>

#include "engine/assets/AssetLoaders.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UISystem.h"

namespace Engine {

namespace {

constexpr int kPadding = 1;
constexpr int kMaxAtlas = 4096;

}  // namespace

struct Font::Face {
    TTF_Font* font = nullptr;
    float ascent = 0;
    float height = 0;
    float lineSkip = 0;
    std::unordered_map<char32_t, GlyphMetrics> metrics;
    std::unordered_map<char32_t, GlyphImage> images;
    std::unordered_map<char32_t, bool> failed;

    ~Face() {
        if (font != nullptr) {
            TTF_CloseFont(font);
        }
    }
};

Font::Font(std::string path) : Asset(std::filesystem::path(path).stem().string()), m_Path(std::move(path)) {
    if (TTF_Init() != 0) {
        Log::Error(std::string("Font: SDL_ttf does not start: ") + TTF_GetError());
        return;
    }
    m_Valid = true;
}

Font::Font(std::string name, std::vector<std::uint8_t> bytes) : Font(std::string()) {
    SetName(name);
    m_Path = std::move(name);
    m_Bytes = std::move(bytes);
}

Font::~Font() {
    m_Faces.clear();
    if (m_Valid) {
        TTF_Quit();
    }
}

Font* Font::Load(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        Log::Error("Font: no font file at " + path);
        return nullptr;
    }
    Font* font = Asset::Create<Font>(path);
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

void Font::RegisterLoader() {
    AssetLoaders::Register<Font>({"ttf", "otf"},
                                 [](const AssetData& data) { return FromBytes(data.name, data.bytes); });
}

Font* Font::GetDefault() {
    return UISystem::Get().GetDefaultFont();
}

std::string Font::StyledPath(FontStyle style) const {
    if (style == FontStyle::Normal) {
        return m_Path;
    }
    std::filesystem::path path(m_Path);
    std::string stem = path.stem().string();
    std::vector<std::string> suffixes;
    if (style == FontStyle::Bold) {
        suffixes = {"-Bold"};
    } else if (style == FontStyle::Italic) {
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

_TTF_Font* Font::Open(FontStyle style, int size, bool& synthetic) const {
    if (!m_Bytes.empty()) {
        synthetic = true;
        SDL_RWops* stream = SDL_RWFromConstMem(m_Bytes.data(), static_cast<int>(m_Bytes.size()));
        return stream != nullptr ? TTF_OpenFontRW(stream, 1, size) : nullptr;
    }
    std::string styled = StyledPath(style);
    synthetic = styled.empty();
    return TTF_OpenFont(synthetic ? m_Path.c_str() : styled.c_str(), size);
}

Font::Face* Font::GetFace(FontStyle style, int size) {
    if (!m_Valid) {
        return nullptr;
    }
    size = std::clamp(size, 1, 512);
    auto key = std::make_pair(static_cast<int>(style), size);
    if (auto found = m_Faces.find(key); found != m_Faces.end()) {
        return found->second.get();
    }
    bool synthetic = false;
    TTF_Font* font = Open(style, size, synthetic);
    if (font == nullptr) {
        Log::Error("Font: cannot open " + m_Path + ": " + TTF_GetError());
        return nullptr;
    }
    if (synthetic) {
        int flags = (static_cast<int>(style) & 1 ? TTF_STYLE_BOLD : 0) |
                    (static_cast<int>(style) & 2 ? TTF_STYLE_ITALIC : 0);
        TTF_SetFontStyle(font, flags);
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    auto face = std::make_unique<Face>();
    face->font = font;
    face->ascent = static_cast<float>(TTF_FontAscent(font));
    face->height = static_cast<float>(TTF_FontHeight(font));
    face->lineSkip = static_cast<float>(TTF_FontLineSkip(font));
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
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphIsProvided32(face->font, codepoint) != 0 &&
        TTF_GlyphMetrics32(face->font, codepoint, &minX, &maxX, &minY, &maxY, &advance) == 0) {
        metrics = GlyphMetrics{static_cast<float>(advance), static_cast<float>(minX), true};
    } else if (codepoint != U'?') {
        metrics = GetGlyph(style, size, U'?');
    }
    face->metrics.emplace(codepoint, metrics);
    return metrics;
}

float Font::GetKerning(FontStyle style, int size, char32_t previous, char32_t codepoint) {
    Face* face = GetFace(style, size);
    return face != nullptr
               ? static_cast<float>(TTF_GetFontKerningSizeGlyphs32(face->font, previous, codepoint))
               : 0.0f;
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
    char32_t drawn = TTF_GlyphIsProvided32(face->font, codepoint) != 0 ? codepoint : U'?';
    SDL_Surface* rendered = metrics.present
                                ? TTF_RenderGlyph32_Blended(face->font, drawn, SDL_Color{255, 255, 255, 255})
                                : nullptr;
    SDL_Surface* surface =
        rendered != nullptr ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_FreeSurface(rendered);
    GlyphImage image;
    if (surface == nullptr || !Reserve(surface->w, surface->h, image.x, image.y)) {
        SDL_FreeSurface(surface);
        face->failed.emplace(codepoint, true);
        return false;
    }
    image.width = surface->w;
    image.height = surface->h;
    image.offsetX = std::min(0.0f, metrics.minX);
    image.top = face->ascent;
    std::span<Color32> pixels = GetAtlas()->GetRawPixels();
    SDL_LockSurface(surface);
    for (int row = 0; row < surface->h; ++row) {
        const auto* source = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(surface->pixels) + row * surface->pitch);
        for (int column = 0; column < surface->w; ++column) {
            auto alpha = static_cast<std::uint8_t>(source[column] >> 24);
            pixels[static_cast<std::size_t>((image.y + row) * m_AtlasWidth + image.x + column)] =
                Color32{255, 255, 255, alpha};
        }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    GetAtlas()->Apply();
    face->images.emplace(codepoint, image);
    out = image;
    return true;
}

}  // namespace Engine
