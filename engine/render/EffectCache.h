#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/IRenderBackend.h"
#include "engine/render/ObjectWatch.h"
#include "engine/render/Texture2D.h"

namespace Engine {

class Material;

// One textured draw that an effect turned into: the texture, its coordinates, a colour and a blend.
struct EffectPass {
    const Texture* texture = nullptr;
    Rect uv{0, 0, 1, 1};
    Color32 color{255, 255, 255, 255};
    BlendMode blend = BlendMode::Alpha;
};

// Up to two passes for one quad.
struct EffectPasses {
    std::array<EffectPass, 2> passes;
    int count = 0;
};

// Turns a material's effect into passes the backend can draw. Effects the drawing library
// cannot do (grey, the masked tile) are composed on the CPU once and kept while they are drawn.
class EffectCache {
public:
    // Drawn frames an unused composition is kept.
    static constexpr std::uint64_t kKeepFrames = 300;

    // The passes that draw the texture (or the material's main texture when null) with the
    // material's effect; uv2 places the mask of a masked tile.
    EffectPasses Resolve(const Texture* texture, const Material* material, const Rect& uv, const Rect& uv2,
                         Color color);
    // Ends a drawn frame: forgets compositions unused for kKeepFrames frames or whose sources died.
    void EndFrame();
    std::size_t GetCount() const { return m_Entries.size(); }

private:
    enum class Kind { Gray, MaskedTile, MaskWhite };
    using Key = std::tuple<Kind, int, std::uint64_t, int, std::uint64_t, std::array<float, 8>>;
    struct Entry {
        std::unique_ptr<Texture2D> result;
        ObjectWatch first;
        ObjectWatch second;
        std::uint64_t lastUsed = 0;
    };

    const Texture2D* Gray(const Texture2D& source);
    const Texture2D* MaskedTile(const Texture2D& picture, const Texture2D& mask, const Rect& uv,
                                const Rect& uv2);
    const Texture2D* MaskWhite(const Texture2D& mask, const Rect& uv2);
    Entry* Find(const Key& key);
    const Texture2D* Keep(const Key& key, std::unique_ptr<Texture2D> result, const Texture& first,
                          const Texture& second);
    static std::unique_ptr<Texture2D> SizedForMask(const Texture2D& mask, const Rect& uv2);

    std::map<Key, Entry> m_Entries;
    std::uint64_t m_Frame = 0;
};

}  // namespace Engine
