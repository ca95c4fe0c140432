/*
 * Resolves a texture, material and colour into up to two draws, composing grey and masked textures
 * on the CPU when the effect needs them. Each composition is looked up by the ids and versions of
 * its sources plus the rectangles used, and is built only when that lookup fails. The cache owns
 * the results and hands out plain pointers. EndFrame advances the frame count that lookups stamp
 * on entries and drops the old ones, so pointers from Resolve should not be kept across it.
 */
#include "engine/render/EffectCache.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/TextureSampler.h"

namespace Engine {

namespace {

// Caps each side of a masked composition, however often the rectangle repeats the mask.
constexpr int kMaxComposedSide = 2048;

std::uint8_t ToByte(float value) {
    // Clamped before rounding, so a component above 1 can't wrap round in the byte: 1.5 gives 255,
    // and 0.5 gives 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

Color32 ToColor32(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

// Flattens both rectangles into an array, which has the ordering a map key needs. Floats compare
// exactly, so even a tiny change of a rectangle leads to a new composition.
std::array<float, 8> RectsOf(const Rect& a, const Rect& b) {
    return {a.x, a.y, a.width, a.height, b.x, b.y, b.width, b.height};
}

// Where row `row` (from the top) of an output of the size samples a texture rectangle:
// the u of its first pixel centre, the step between pixels, and its v.
struct RowPlace {
    float u;
    float du;
    float v;
};

// Samples at pixel centres: for the whole texture and an output of 4x2, row 0 starts at u 0.125,
// steps by 0.25 and has v 0.75. Row 0 takes the highest v because rows count from the top and v
// from the bottom. A negative width gives a negative step, which mirrors the row.
RowPlace PlaceRow(const Rect& uv, int row, int width, int height) {
    float du = uv.width / static_cast<float>(width);
    float v = uv.YMax() - (static_cast<float>(row) + 0.5f) / static_cast<float>(height) * uv.height;
    return {uv.x + 0.5f * du, du, v};
}

}  // namespace

EffectPasses EffectCache::Resolve(const Texture* texture, const Material* material, const Rect& uv,
                                  const Rect& uv2, Color color) {
    EffectPasses result;
    if (texture == nullptr && material != nullptr) {
        texture = material->GetMainTexture();
    }
    if (texture == nullptr) {
        return result;
    }
    // Without a material the effect is Plain, so the branches below may use the material without
    // testing it.
    ShaderEffect effect = material != nullptr ? material->GetEffect() : ShaderEffect::Plain;
    // The composed effects read raw pixels, which need a Texture2D; with another kind of texture
    // they fall back to the plain pass.
    const auto* pixels = dynamic_cast<const Texture2D*>(texture);
    EffectPass& pass = result.passes[0];
    pass = EffectPass{texture, uv, ToColor32(color), BlendMode::Alpha};
    result.count = 1;
    if (effect == ShaderEffect::Tinted) {
        pass.color = ToColor32(color * material->GetColor(material->GetShader().GetDesc().tintColor));
    } else if (effect == ShaderEffect::Gray && pixels != nullptr) {
        // The grey copy has the source's size and layout, so the pass keeps its coordinates and
        // colour.
        pass.texture = Gray(*pixels);
    } else if (effect == ShaderEffect::MaskedTile && pixels != nullptr) {
        const auto* mask =
            dynamic_cast<const Texture2D*>(material->GetTexture(material->GetShader().GetDesc().maskTexture));
        if (mask == nullptr) {
            result.count = 0;  // nothing to cut the tile with
            return result;
        }
        // Red carries the highlight, alpha the visibility.
        pass = EffectPass{MaskedTile(*pixels, *mask, uv, uv2),
                          {0, 0, 1, 1},
                          {255, 255, 255, ToByte(color.a)},
                          BlendMode::Alpha};
        // On this path green and blue of the colour are not read. A red of 0.5 adds the masked
        // white at strength 128 over the tile; a red of 0 saves the second pass.
        std::uint8_t highlight = ToByte(color.r);
        if (highlight > 0) {
            result.passes[1] = EffectPass{MaskWhite(*mask, uv2),
                                          {0, 0, 1, 1},
                                          {highlight, highlight, highlight, ToByte(color.a)},
                                          BlendMode::Add};
            result.count = 2;
        }
    }
    return result;
}

EffectCache::Entry* EffectCache::Find(const Key& key) {
    auto found = m_Entries.find(key);
    if (found == m_Entries.end()) {
        return nullptr;
    }
    // Each hit renews the entry, so a composition in steady use never ages out.
    found->second.lastUsed = m_Frame;
    return &found->second;
}

const Texture2D* EffectCache::Keep(const Key& key, std::unique_ptr<Texture2D> result, const Texture& first,
                                   const Texture& second) {
    Entry& entry = m_Entries[key];
    // Callers get here only after Find has failed, so no texture already handed out is replaced.
    // The watches let EndFrame notice the death of either source.
    entry = Entry{std::move(result), ObjectWatch(first), ObjectWatch(second), m_Frame};
    return entry.result.get();
}

std::unique_ptr<Texture2D> EffectCache::SizedForMask(const Texture2D& mask, const Rect& uv2) {
    // The size follows the part of the mask shown, not the picture: a mask 256 pixels wide with a
    // uv2 width of 0.25 gives 64. The absolute value allows for mirrored rectangles, and the
    // minimum of 1 for empty ones.
    int width = std::clamp(static_cast<int>(std::lround(std::fabs(uv2.width) * mask.GetWidth())), 1,
                           kMaxComposedSide);
    int height = std::clamp(static_cast<int>(std::lround(std::fabs(uv2.height) * mask.GetHeight())), 1,
                            kMaxComposedSide);
    return std::make_unique<Texture2D>(width, height, "Composed");
}

const Texture2D* EffectCache::Gray(const Texture2D& source) {
    // The version is part of the key, so a source whose version has moved on gets a new copy while
    // the outdated one ages out. The unused parts stay zero.
    Key key{Kind::Gray, source.GetInstanceID(), source.GetVersion(), 0, 0, {}};
    if (Entry* entry = Find(key)) {
        return entry->result.get();
    }
    auto gray = std::make_unique<Texture2D>(source.GetWidth(), source.GetHeight(), "Gray");
    // Copied so that the grey picture is filtered like its source when scaled.
    gray->SetFilterMode(source.GetFilterMode());
    std::span<const Color32> in = source.GetRawPixels();
    std::span<Color32> out = gray->GetRawPixels();
    for (std::size_t i = 0; i < in.size(); ++i) {
        // The weights add up to 1, so white stays 255, while pure red gives 76. Alpha is carried
        // over unchanged.
        auto luma =
            static_cast<std::uint8_t>(std::lround(0.299f * in[i].r + 0.587f * in[i].g + 0.114f * in[i].b));
        out[i] = {luma, luma, luma, in[i].a};
    }
    return Keep(key, std::move(gray), source, source);
}

const Texture2D* EffectCache::MaskedTile(const Texture2D& picture, const Texture2D& mask, const Rect& uv,
                                         const Rect& uv2) {
    // Both rectangles are in the key because they are baked into the pixels, which is why Resolve
    // draws the result with full 0..1 coordinates. The colour is left out, as it is applied when
    // drawing.
    Key key{Kind::MaskedTile,     picture.GetInstanceID(), picture.GetVersion(),
            mask.GetInstanceID(), mask.GetVersion(),       RectsOf(uv, uv2)};
    if (Entry* entry = Find(key)) {
        return entry->result.get();
    }
    std::unique_ptr<Texture2D> tile = SizedForMask(mask, uv2);
    TextureSampler colours(picture);
    TextureSampler cut(mask);
    if (colours.IsEmpty() || cut.IsEmpty()) {
        // Stored even though nothing was sampled, so that later draws with this key find it
        // instead of trying again.
        return Keep(key, std::move(tile), picture, mask);
    }
    int width = tile->GetWidth();
    int height = tile->GetHeight();
    std::vector<std::uint8_t> alphas(static_cast<std::size_t>(width));
    for (int row = 0; row < height; ++row) {
        Color32* out = tile->GetRawPixels().data() + static_cast<std::ptrdiff_t>(row) * width;
        // Both placements use the same output size, so the picture's part is stretched over the
        // mask's part whatever their own resolutions.
        RowPlace maskRow = PlaceRow(uv2, row, width, height);
        RowPlace pictureRow = PlaceRow(uv, row, width, height);
        // The mask's row must come first: the alphas it fills are handed to the picture's sampling
        // of the same pixels.
        cut.AlphaRow(maskRow.u, maskRow.du, maskRow.v, width, alphas.data());
        colours.BilinearRow(pictureRow.u, pictureRow.du, pictureRow.v, width, alphas.data(), out);
    }
    return Keep(key, std::move(tile), picture, mask);
}

const Texture2D* EffectCache::MaskWhite(const Texture2D& mask, const Rect& uv2) {
    // One mask and one rectangle are enough here; the rectangle is given twice only to fill the
    // key. The highlight's strength is not part of it, so one white copy serves every strength.
    Key key{Kind::MaskWhite, mask.GetInstanceID(), mask.GetVersion(), 0, 0, RectsOf(uv2, uv2)};
    if (Entry* entry = Find(key)) {
        return entry->result.get();
    }
    std::unique_ptr<Texture2D> white = SizedForMask(mask, uv2);
    TextureSampler cut(mask);
    int width = white->GetWidth();
    int height = white->GetHeight();
    std::vector<std::uint8_t> alphas(static_cast<std::size_t>(width));
    // An empty mask skips the loop, but the result is still kept below.
    for (int row = 0; row < height && !cut.IsEmpty(); ++row) {
        RowPlace maskRow = PlaceRow(uv2, row, width, height);
        cut.AlphaRow(maskRow.u, maskRow.du, maskRow.v, width, alphas.data());
        Color32* out = white->GetRawPixels().data() + static_cast<std::ptrdiff_t>(row) * width;
        for (int column = 0; column < width; ++column) {
            out[column] = {255, 255, 255, alphas[column]};
        }
    }
    return Keep(key, std::move(white), mask, mask);
}

void EffectCache::EndFrame() {
    ++m_Frame;
    std::erase_if(m_Entries, [this](const auto& item) {
        const Entry& entry = item.second;
        // The count has already been raised: an entry last used at frame 10 survives until the
        // count reaches 311, where the difference is 301.
        return !entry.first.IsAlive() || !entry.second.IsAlive() || m_Frame - entry.lastUsed > kKeepFrames;
    });
}

}  // namespace Engine
