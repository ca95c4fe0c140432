/*
 * Keeps picture textures in nested maps by name, variant and aspect, plus a side list of replaced
 * entries. Two endless routines started on init drain them: one ticks the mapped entries and
 * destroys those that raise their release flag, the other destroys replaced entries once their
 * reference count is zero. CacheTexture moves entries from the maps to the list, and
 * ReleaseAllUnusedTextures does both clean-ups in one call.
 */
#include "framework/loading/DataCacheManager.h"

#include "framework/core/pools/ClassPool_List.h"

namespace KavoFramWork {

void DataCacheManager::OnInit() {
    StartRoutine(TickTexCaches());
    StartRoutine(ProcessDestroyTextureCache());
}

DataCacheManager::Entry DataCacheManager::GetTextureCache(const std::string& picNameID, PicTextureType tType,
                                                          PicAspectType aType) const {
    if (picNameID.empty()) {
        return nullptr;
    }
    // Each level is searched with find, so a miss adds no empty inner map.
    auto byName = m_TexCacheDic.find(picNameID);
    if (byName == m_TexCacheDic.end()) {
        return nullptr;
    }
    auto byType = byName->second.find(tType);
    if (byType == byName->second.end()) {
        return nullptr;
    }
    auto byAspect = byType->second.find(aType);
    return byAspect != byType->second.end() ? byAspect->second : nullptr;
}

DataCacheManager::Entry DataCacheManager::CacheTexture(const std::string& picNameID, PicTextureType tType,
                                                       PicAspectType aType, Engine::Texture2D* tex,
                                                       bool replaceIfExistAndDifferent) {
    if (picNameID.empty() || tex == nullptr) {
        return nullptr;
    }
    if (Entry existing = GetTextureCache(picNameID, tType, aType)) {
        // This test must come before the replace check: caching the same texture twice would
        // otherwise reach the Destroy below and kill the texture the entry still uses.
        if (existing->GetTexture() == tex) {
            return existing;
        }
        if (!replaceIfExistAndDifferent) {
            Engine::Object::Destroy(tex);  // the key is held: the new texture is not kept
            return existing;
        }
        // Holders may still draw the old texture, so the entry is parked instead of destroyed.
        m_RemovedTexCacheList.push_back(existing);
        m_TexCacheDic[picNameID][tType].erase(aType);
    }
    auto entry = std::make_shared<TextureCache>(tex, picNameID, tType, aType);
    // The 0 is the initial bucket count, followed by hasher and equality; an inner map that
    // already exists is left as it is.
    TypeMap& types = m_TexCacheDic
                         .try_emplace(picNameID, 0, EnumComparer_PicTextureType::SharedInstance,
                                      EnumComparer_PicTextureType::SharedInstance)
                         .first->second;
    AspectMap& aspects = types
                             .try_emplace(tType, 0, EnumComparer_PicAspectType::SharedInstance,
                                          EnumComparer_PicAspectType::SharedInstance)
                             .first->second;
    aspects[aType] = entry;
    return entry;
}

void DataCacheManager::ReleaseAllUnusedTextures() {
    _DoTickTexCaches(true);
    // Walking backwards keeps the erase correct: removing index 2 of 4 shifts only old index 3,
    // which was already checked.
    for (std::size_t i = m_RemovedTexCacheList.size(); i-- > 0;) {
        if (m_RemovedTexCacheList[i]->referenceCount() <= 0) {
            m_RemovedTexCacheList[i]->Destroy(true);
            m_RemovedTexCacheList.erase(m_RemovedTexCacheList.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

Engine::Routine DataCacheManager::TickTexCaches() {
    while (true) {
        co_await m_YieldWait_TickTexCaches;
        _DoTickTexCaches(false);
    }
}

void DataCacheManager::_DoTickTexCaches(bool releaseInstantIfNeed) {
    // Expired entries are noted by key and erased after the walk, since erasing inside the range
    // loops would invalidate their iterators.
    auto destroyList = ClassPool_List<TexCacheDestroyInfo>::Pop();
    for (auto& [picNameID, types] : m_TexCacheDic) {
        for (auto& [tType, aspects] : types) {
            for (auto& [aType, entry] : aspects) {
                entry->Tick(releaseInstantIfNeed);
                if (entry->releaseFlag()) {
                    destroyList->push_back(TexCacheDestroyInfo{picNameID, tType, aType});
                }
            }
        }
    }
    for (const TexCacheDestroyInfo& info : *destroyList) {
        AspectMap& aspects = m_TexCacheDic[info.picNameID][info.tType];
        auto found = aspects.find(info.aType);
        found->second->Destroy(releaseInstantIfNeed);
        aspects.erase(found);
    }
    ClassPool_List<TexCacheDestroyInfo>::Push(std::move(destroyList));
}

Engine::Routine DataCacheManager::ProcessDestroyTextureCache() {
    while (true) {
        co_await m_YieldWait_ProcessDestroyTextureCache;
        if (m_RemovedTexCacheList.empty()) {
            continue;
        }
        // Unused entries leave the member list before the first wait, because other code may
        // change that list between frames; the shared pointers collected here keep them alive
        // until their turn.
        auto unused = ClassPool_List<Entry>::Pop();
        for (std::size_t i = m_RemovedTexCacheList.size(); i-- > 0;) {
            if (m_RemovedTexCacheList[i]->referenceCount() <= 0) {
                unused->push_back(m_RemovedTexCacheList[i]);
                m_RemovedTexCacheList.erase(m_RemovedTexCacheList.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
        for (const Entry& entry : *unused) {
            entry->Destroy(false);
            co_await Engine::NextFrame{};
        }
        ClassPool_List<Entry>::Push(std::move(unused));
    }
}

}  // namespace KavoFramWork
