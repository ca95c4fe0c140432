#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"
#include "framework/core/kernel/Delegate.h"
#include "framework/loading/ITextureCache.h"
#include "framework/loading/LoadPriority.h"
#include "framework/loading/LoadResultType.h"
#include "framework/loading/PicSourceType.h"

namespace KavoFramWork {

// The picture loader of one raw image: remembers which picture the image is meant to show, holds
// at most one retained cache entry and at most one load in flight, aborts a load the image no
// longer needs and drops (releasing) every answer of a load it has dropped. Main thread only.
class TextureLoadAgent final : public Engine::Component {
public:
    // (texture or null, result).
    using FinishCallback = Delegate<Engine::Texture2D*, LoadResultType>;

    // The ids of loads, shared by all agents; the first id of the run is 1.
    class TextureLoadCallbackIDGenerator {
    public:
        static int NextID() { return ++m_CurrentID; }

    private:
        static inline int m_CurrentID = 0;
    };

    static constexpr int kIdleCallbackID = -9999;

    ~TextureLoadAgent() override;

    // Registers with TextureLoadAgentManager once.
    void InitIfNeed();
    // Starts loading a picture for the image, leaving what it held and was loading; an identical
    // load in flight (at the same side) only takes the new callback. An empty id answers Failed at
    // once. See TextureLoadManager::LoadPicture for `decodeAtLeast`.
    void LoadPicture(const std::string& picNameID, PicTextureType tType, PicAspectType aType,
                     PicSourceType sType, LoadPriority priority, bool recoverFromNetIfNotExist,
                     const FinishCallback& onFinish, int decodeAtLeast = 0);
    // Gives back the held entry.
    void ReleaseIfNeed();
    // Drops the load in flight: no callback, and the loaders are told.
    void AbortIfNeed();
    // The image shows this texture now (or none): what it no longer shows is released.
    void OnSetTexture(const Engine::Texture* texture);

    const std::string& currentPicNameID() const { return m_PicNameID; }
    PicTextureType currentPicTextureType() const { return m_PicTextureType; }
    PicAspectType currentPicAspectType() const { return m_PicAspectType; }
    PicSourceType currentPicSourceType() const { return m_PicSourceType; }
    bool IsLoading() const { return m_IsLoading; }
    // The entry held, or null.
    const std::shared_ptr<ITextureCache>& GetCurTextureCache() const { return m_CurTextureCache; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The answer of the load made for (picNameID, tType, aType).
    void OnTextureLoaded(const std::shared_ptr<ITextureCache>& entry, LoadResultType result, int callbackID,
                         const std::string& picNameID, PicTextureType tType, PicAspectType aType);
    // Keeps or gives back an entry answered for the current load; false when it was given back.
    bool TakeEntry(const std::shared_ptr<ITextureCache>& entry);
    bool IsCurrent(const std::string& picNameID, PicTextureType tType, PicAspectType aType) const;
    void CallPending(Engine::Texture2D* texture, LoadResultType result);
    // Unregisters, releases and aborts, once.
    void TearDown();

    std::shared_ptr<ITextureCache> m_CurTextureCache;
    std::string m_PicNameID;
    PicTextureType m_PicTextureType = PicTextureType::NoPaint_Low;
    PicAspectType m_PicAspectType = PicAspectType::Normal;
    PicSourceType m_PicSourceType = PicSourceType::Default;
    int m_DecodeAtLeast = 0;
    bool m_IsLoading = false;
    bool m_IsInit = false;
    FinishCallback m_OnFinishCallback;
    int m_CurrentCallbackID = kIdleCallbackID;
    bool m_TornDown = false;
};

}  // namespace KavoFramWork
