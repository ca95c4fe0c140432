/*
 * Ties one image to one picture request at a time: LoadPicture drops the previous picture, starts
 * a load under a fresh id, and OnTextureLoaded accepts the answer only under that id. An entry
 * arrives already retained, so each path either keeps that reference or releases it. OnSetTexture
 * and TearDown end the request when the image changes or goes away.
 */
#include "framework/loading/TextureLoadAgent.h"

#include "framework/loading/TextureLoadAgentManager.h"
#include "framework/loading/TextureLoadManager.h"

namespace KavoFramWork {

namespace {

bool SameKey(const ITextureCache& a, const ITextureCache& b) {
    return a.GetPicNameID() == b.GetPicNameID() && a.GetPicTextureType() == b.GetPicTextureType() &&
           a.GetPicAspectType() == b.GetPicAspectType();
}

}  // namespace

TextureLoadAgent::~TextureLoadAgent() {
    TearDown();  // an agent on an object that never woke gets no OnDestroy
}

void TextureLoadAgent::Awake() {
    InitIfNeed();
}

void TextureLoadAgent::OnDestroy() {
    TearDown();
}

// Reached from both OnDestroy and the destructor, so the flag makes the second call do nothing.
// The name is cleared last because AbortIfNeed still passes it to the load manager.
void TextureLoadAgent::TearDown() {
    if (m_TornDown) {
        return;
    }
    m_TornDown = true;
    if (TextureLoadAgentManager* manager = TextureLoadAgentManager::InstanceNotAutoCreate();
        m_IsInit && manager) {
        manager->Remove(this);
    }
    ReleaseIfNeed();
    AbortIfNeed();
    m_PicNameID.clear();
}

void TextureLoadAgent::InitIfNeed() {
    if (!m_IsInit) {
        m_IsInit = true;
        TextureLoadAgentManager::Instance()->Add(this);
    }
}

// An empty id answers at once and leaves the held entry and a running load as they are.
void TextureLoadAgent::LoadPicture(const std::string& picNameID, PicTextureType tType, PicAspectType aType,
                                   PicSourceType sType, LoadPriority priority, bool recoverFromNetIfNotExist,
                                   const FinishCallback& onFinish, int decodeAtLeast) {
    if (picNameID.empty()) {
        onFinish(nullptr, LoadResultType::Failed);
        return;
    }
    // Priority and the recover flag are not compared, so a change in those alone does not restart
    // the load.
    if (m_IsLoading && IsCurrent(picNameID, tType, aType) && m_PicSourceType == sType &&
        m_DecodeAtLeast == decodeAtLeast) {
        m_OnFinishCallback = onFinish;
        return;
    }
    // Both must run before the fields below are overwritten: the abort names the old picture by
    // them.
    ReleaseIfNeed();
    AbortIfNeed();
    m_OnFinishCallback = onFinish;
    m_CurrentCallbackID = TextureLoadCallbackIDGenerator::NextID();
    m_PicNameID = picNameID;
    m_PicTextureType = tType;
    m_PicAspectType = aType;
    m_PicSourceType = sType;
    m_DecodeAtLeast = decodeAtLeast;
    m_IsLoading = true;
    auto onLoaded = TextureLoadManager::FinishCallback::From(
        this, [this, picNameID, tType, aType](const std::shared_ptr<ITextureCache>& entry,
                                              LoadResultType result, int callbackID) {
            OnTextureLoaded(entry, result, callbackID, picNameID, tType, aType);
        });
    TextureLoadManager::Instance()->LoadPicture(picNameID, tType, aType, sType, priority,
                                                recoverFromNetIfNotExist, onLoaded, m_CurrentCallbackID,
                                                decodeAtLeast);
}

void TextureLoadAgent::OnTextureLoaded(const std::shared_ptr<ITextureCache>& entry, LoadResultType result,
                                       int callbackID, const std::string& picNameID, PicTextureType tType,
                                       PicAspectType aType) {
    m_IsLoading = false;
    // An answer of a dropped load still carries a reference, which has to be given back here or
    // the entry would never reach 0.
    if (callbackID != m_CurrentCallbackID) {
        if (entry) {
            entry->Release();
        }
        return;
    }
    if (entry) {
        if (TakeEntry(entry)) {
            CallPending(m_CurTextureCache->GetTexture(), result);
        }
        return;
    }
    if (IsCurrent(picNameID, tType, aType)) {
        CallPending(nullptr, result);
    }
}

// The entry carries one reference from TextureLoadManager::Answer. If the agent already holds the
// same entry at count 1, the answer made it 2 and the release brings it back to 1.
bool TextureLoadAgent::TakeEntry(const std::shared_ptr<ITextureCache>& entry) {
    if (!m_CurTextureCache) {
        if (!IsCurrent(entry->GetPicNameID(), entry->GetPicTextureType(), entry->GetPicAspectType())) {
            entry->Release();
            return false;
        }
        m_CurTextureCache = entry;
    } else if (m_CurTextureCache == entry) {
        entry->Release();  // the agent keeps its one reference
    } else if (!SameKey(*m_CurTextureCache, *entry)) {
        entry->Release();
        return false;
    } else {
        // Same picture but another entry: the new one takes the place of the old.
        m_CurTextureCache->Release();
        m_CurTextureCache = entry;
    }
    return true;
}

bool TextureLoadAgent::IsCurrent(const std::string& picNameID, PicTextureType tType,
                                 PicAspectType aType) const {
    return picNameID == m_PicNameID && tType == m_PicTextureType && aType == m_PicAspectType;
}

void TextureLoadAgent::CallPending(Engine::Texture2D* texture, LoadResultType result) {
    if (m_OnFinishCallback) {
        // Moved out before the call, because the callback may start another load and store a new
        // callback that must not be cleared afterwards.
        FinishCallback callback = std::move(m_OnFinishCallback);
        m_OnFinishCallback = {};
        callback(texture, result);
    }
}

void TextureLoadAgent::ReleaseIfNeed() {
    if (m_CurTextureCache) {
        std::shared_ptr<ITextureCache> held = std::move(m_CurTextureCache);
        m_CurTextureCache.reset();
        held->Release();
    }
}

// The state goes idle before the loaders are told, so an answer arriving during or after the
// abort, say with id 7, no longer matches -9999 and reaches no callback.
void TextureLoadAgent::AbortIfNeed() {
    if (!m_IsLoading) {
        return;
    }
    m_IsLoading = false;
    m_OnFinishCallback = {};
    m_CurrentCallbackID = kIdleCallbackID;
    if (TextureLoadManager* manager = TextureLoadManager::InstanceNotAutoCreate()) {
        manager->AbortPictureLowLoading(m_PicNameID, m_PicTextureType, m_PicAspectType, m_PicSourceType,
                                        m_DecodeAtLeast);
    }
}

void TextureLoadAgent::OnSetTexture(const Engine::Texture* texture) {
    if (texture != nullptr) {
        // An image showing the held entry's own texture keeps the entry; any other texture gives
        // it back.
        if (m_CurTextureCache && m_CurTextureCache->GetTexture() != texture) {
            ReleaseIfNeed();
        }
        AbortIfNeed();
        return;
    }
    ReleaseIfNeed();
    AbortIfNeed();
    m_PicNameID.clear();
}

}  // namespace KavoFramWork
