#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/routine/Routine.h"
#include "engine/routine/YieldInstruction.h"
#include "framework/core/kernel/SceneSingleton.h"
#include "framework/loading/EnumComparer_PicAspectType.h"
#include "framework/loading/EnumComparer_PicTextureType.h"
#include "framework/loading/TextureCache.h"

namespace KavoFramWork {

// The memory cache of picture textures by name id, variant and aspect. Entries leave it through
// their release timer (checked every 0.5 s of game time), by being replaced (destroyed once
// nobody holds them, one per frame, checked every 0.6 s) or through ReleaseAllUnusedTextures.
// The cache owns every texture handed to it. Main thread only.
class DataCacheManager final : public SceneSingleton<DataCacheManager> {
public:
    using Entry = std::shared_ptr<TextureCache>;
    using AspectMap =
        std::unordered_map<PicAspectType, Entry, EnumComparer_PicAspectType, EnumComparer_PicAspectType>;
    using TypeMap = std::unordered_map<PicTextureType, AspectMap, EnumComparer_PicTextureType,
                                       EnumComparer_PicTextureType>;

    // One entry to destroy, collected during a tick.
    struct TexCacheDestroyInfo {
        std::string picNameID;
        PicTextureType tType;
        PicAspectType aType;
    };

    // The entry of the key; null for an empty id or a missing key. Takes no reference.
    Entry GetTextureCache(const std::string& picNameID, PicTextureType tType, PicAspectType aType) const;
    // The same for NoPaint_Low and Normal.
    Entry GetTextureCache(const std::string& picNameID) const {
        return GetTextureCache(picNameID, PicTextureType::NoPaint_Low, PicAspectType::Normal);
    }
    // Caches the texture under the key; takes no reference. An entry of the key is returned
    // unchanged without the replace flag or when it holds this texture (the texture given is then
    // destroyed when it is another one); with the flag it moves to the replaced list and a new
    // entry takes its place. Null for an empty id or no texture.
    Entry CacheTexture(const std::string& picNameID, PicTextureType tType, PicAspectType aType,
                       Engine::Texture2D* tex, bool replaceIfExistAndDifferent);
    // CacheTexture (picName, NoPaint_Low, Normal, tex, true).
    Entry CreateCacheTexture(const std::string& picName, Engine::Texture2D* tex) {
        return CacheTexture(picName, PicTextureType::NoPaint_Low, PicAspectType::Normal, tex, true);
    }
    // Destroys at once every entry waiting for release and every replaced entry nobody holds.
    void ReleaseAllUnusedTextures();

    const std::unordered_map<std::string, TypeMap>& GetTexCacheDic() const { return m_TexCacheDic; }
    const std::vector<Entry>& GetRemovedTexCacheList() const { return m_RemovedTexCacheList; }

protected:
    void OnInit() override;

private:
    Engine::Routine TickTexCaches();
    Engine::Routine ProcessDestroyTextureCache();
    void _DoTickTexCaches(bool releaseInstantIfNeed);

    std::unordered_map<std::string, TypeMap> m_TexCacheDic;
    std::vector<Entry> m_RemovedTexCacheList;
    Engine::WaitForSeconds m_YieldWait_TickTexCaches{0.5f};
    Engine::WaitForSeconds m_YieldWait_ProcessDestroyTextureCache{0.6f};
};

}  // namespace KavoFramWork
