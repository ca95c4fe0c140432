/*
 * Shares the picked texture through a singleton that only refers to it; EditorPicComp creates and
 * destroys the texture, so CurTexture may return null.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "framework/core/kernel/Singleton.h"

namespace KavoFramWork {

// Keeps the picture picked in the editor demo.
class EditorProxy final : public Singleton<EditorProxy> {
public:
    Engine::Texture2D* CurTexture() const { return m_CurTexture.Get(); }
    void SetCurTexture(Engine::Texture2D* texture) { m_CurTexture = texture; }

private:
    // Lets the singleton base reach the private constructor.
    friend class Singleton<EditorProxy>;
    EditorProxy() = default;

    Engine::Ref<Engine::Texture2D> m_CurTexture;
};

}  // namespace KavoFramWork
