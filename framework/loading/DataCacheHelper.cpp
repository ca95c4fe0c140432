/*
 * Empties picture textures in two steps whose order matters: matching load agents drop their
 * textures first, then the cache sweeps, because the sweep spares replaced entries whose reference
 * count is still positive.
 */
#include "framework/loading/DataCacheHelper.h"

#include <algorithm>

#include "framework/loading/DataCacheManager.h"
#include "framework/loading/TextureLoadAgentManager.h"

namespace KavoFramWork {

namespace {

void ReleaseUnheld() {
    // The lookup does not create a cache just to empty it; without one there is nothing to sweep.
    if (DataCacheManager* cache = DataCacheManager::InstanceNotAutoCreate()) {
        cache->ReleaseAllUnusedTextures();
    }
}

}  // namespace

void DataCacheHelper::ClearPicCache_OnStartPaint() {
    TextureLoadAgentManager::Instance()->RemoveAllTextures([](const TextureLoadAgent& agent) {
        return agent.currentPicTextureType() != PicTextureType::NoPaint_Middle;
    });
    ReleaseUnheld();
}

void DataCacheHelper::ClearPicCache(const std::string& picNameID,
                                    const std::optional<std::vector<PicTextureType>>& types) {
    if (picNameID.empty()) {
        return;
    }
    TextureLoadAgentManager::Instance()->RemoveAllTextures([&](const TextureLoadAgent& agent) {
        return agent.currentPicNameID() == picNameID &&
               (!types ||
                std::find(types->begin(), types->end(), agent.currentPicTextureType()) != types->end());
    });
    ReleaseUnheld();
}

}  // namespace KavoFramWork
