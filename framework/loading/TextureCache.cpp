/*
 * Counts the users of a texture and decides when it may go. The last Release starts a wait, Tick
 * raises the release flag once that wait and the protected time are over, and Retain cancels both
 * wait and flag. Raising the flag destroys nothing; Destroy is a separate call.
 */
#include "framework/loading/TextureCache.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "engine/time/Time.h"

namespace KavoFramWork {

TextureCache::TextureCache(Engine::Texture2D* texture, std::string picNameID, PicTextureType tType,
                           PicAspectType aType)
    : m_Texture(texture),
      m_PicNameID(std::move(picNameID)),
      m_PicTextureType(tType),
      m_PicAspectType(aType) {}

float TextureCache::Now() {
    return Engine::Runtime::CurrentOrNull() != nullptr ? Engine::Time::GetTime() : 0.0f;
}

void TextureCache::Retain() {
    ++m_ReferenceCount;
    m_CheckRelease = false;
    m_ReleaseFlag = false;
}

void TextureCache::Release() {
    // A surplus Release leaves the count at 0, and the test below does not restart a wait already
    // running.
    if (m_ReferenceCount > 0) {
        --m_ReferenceCount;
    }
    if (m_ReferenceCount == 0 && !m_CheckRelease) {
        m_CheckRelease = true;
        m_StartCheckTime = Now();
    }
}

void TextureCache::SetProtectedTime(float seconds) {
    m_ProtectedTime = seconds;
    m_ProtectedStartTime = Now();
}

void TextureCache::Tick(bool releaseInstantIfNeed) {
    if (m_ReleaseFlag) {
        return;
    }
    float now = Now();
    // Protection set at 10 for 5 seconds makes a tick at 14 return here, even with no users left.
    if (!releaseInstantIfNeed && now - m_ProtectedStartTime < m_ProtectedTime) {
        return;
    }
    // An instant release skips the two waits but not this test, so a texture retained again is not
    // flagged.
    if (!m_CheckRelease) {
        return;
    }
    // With a wait of 1.5 begun at 10, a tick at 11.5 is still too early and one at 11.6 goes on.
    if (!releaseInstantIfNeed && !(now - m_StartCheckTime > GetTimeCheckForRelease())) {
        return;
    }
    m_ReleaseFlag = true;
}

void TextureCache::Destroy(bool immediate) {
    // If the texture has already been destroyed elsewhere, only the reference is cleared.
    if (Engine::Texture2D* texture = m_Texture.Get()) {
        immediate ? Engine::Object::DestroyImmediate(texture) : Engine::Object::Destroy(texture);
    }
    m_Texture.Reset();
}

float TextureCache::GetTimeCheckForRelease() const {
    switch (m_PicTextureType) {
        case PicTextureType::NoPaint_Middle:
            return 1.0f;
        case PicTextureType::NoPaint_High:
        case PicTextureType::Paint_High:
            return 0.5f;
        default:
            return 1.5f;
    }
}

}  // namespace KavoFramWork
