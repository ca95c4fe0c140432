#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "framework/loading/ITextureCache.h"

namespace KavoFramWork {

// A cached picture texture with a reference count. Once the count falls to 0 a release timer
// runs on game time; the cache destroys the entry at a tick after the variant's delay, unless it
// is taken again first or protected. Main thread only.
class TextureCache final : public ITextureCache {
public:
    TextureCache(Engine::Texture2D* texture, std::string picNameID, PicTextureType tType,
                 PicAspectType aType);

    const std::string& GetPicNameID() const override { return m_PicNameID; }
    PicTextureType GetPicTextureType() const override { return m_PicTextureType; }
    PicAspectType GetPicAspectType() const override { return m_PicAspectType; }
    Engine::Texture2D* GetTexture() const override { return m_Texture.Get(); }
    // Count plus one; the release timer and the release mark are cleared.
    void Retain() override;
    // Count minus one when above 0; at 0 the release timer starts unless it runs already.
    void Release() override;

    // Marks the texture as decoded from its file at a scale that may be smaller: it serves
    // requests for sides up to `side` only.
    void SetDecodedSide(int side) { m_DecodedSide = side; }
    // Whether the texture serves a request for sides of at least `atLeast` (0: the file's size).
    bool Serves(int atLeast) const { return m_DecodedSide == 0 || (atLeast > 0 && atLeast <= m_DecodedSide); }

    int referenceCount() const { return m_ReferenceCount; }
    bool releaseFlag() const { return m_ReleaseFlag; }
    // Keeps the entry from the delayed release for that many seconds of game time from now.
    void SetProtectedTime(float seconds);
    // Marks the entry for destruction when its timer runs and, unless instant, its delay has
    // passed and its protection is over.
    void Tick(bool releaseInstantIfNeed);
    // Destroys the texture, at once or at the end of the frame; nothing when it is gone.
    void Destroy(bool immediate);
    // The release delay of the entry's variant, in seconds.
    float GetTimeCheckForRelease() const;

private:
    // Game time, or 0 when no engine runs (a holder torn down after the run).
    static float Now();

    Engine::Ref<Engine::Texture2D> m_Texture;
    std::string m_PicNameID;
    PicTextureType m_PicTextureType;
    PicAspectType m_PicAspectType;
    int m_ReferenceCount = 0;
    bool m_CheckRelease = false;
    float m_StartCheckTime = 0.0f;
    float m_ProtectedTime = -1.0f;
    float m_ProtectedStartTime = 0.0f;
    bool m_ReleaseFlag = false;
    int m_DecodedSide = 0;  // 0: decoded at the file's own size
};

}  // namespace KavoFramWork
