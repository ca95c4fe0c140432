#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/math/Rect.h"

namespace Engine {

class Camera;
class Canvas;
class Font;
class SceneObject;
class Texture2D;

// The UI state of one run: the canvases, the marked layouts, the camera that draws screen-space
// overlay canvases (world units are screen pixels there), a plain white texture for untextured
// graphics, and the screen size and safe area the UI lays out against.
class UISystem {
public:
    // The UI layer: overlay canvases and the renderers inside them are drawn for it.
    static constexpr int kUILayer = 5;

    UISystem();
    ~UISystem();
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    // The system of the running engine, made on first use.
    static UISystem& Get();

    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    // Enabled canvases in the order they were enabled.
    const std::vector<Canvas*>& GetCanvases() const { return m_Canvases; }

    void MarkLayoutRoot(SceneObject* root);
    std::vector<Ref<SceneObject>> TakeLayoutRoots();

    // Rebuilds marked layouts and places the root canvases on their screens; runs before drawing
    // and before the event system's raycasts.
    void Prepare();

    // The camera that draws the overlay canvases, made on first use.
    Camera& GetOverlayCamera();
    Texture2D& GetWhiteTexture();
    // The default font (see Font::GetDefault), loaded on first use; null (logged) when missing.
    Font* GetDefaultFont();

    // The screen the UI lays out against, in pixels.
    Vector2Int GetScreenSize() const;
    // Changes the screen size (the platform's window in headless runs and tests).
    void SetScreenSize(Vector2Int size);
    // The part of the screen free of notches and bars; the whole screen unless one was set.
    Rect GetSafeArea() const;
    // Sets the safe area in pixels (origin bottom-left); nullopt goes back to the whole screen.
    void SetSafeArea(std::optional<Rect> area) { m_SafeArea = area; }

private:
    void SyncOverlayCamera();

    std::vector<Canvas*> m_Canvases;
    std::vector<Ref<SceneObject>> m_LayoutRoots;
    Ref<Camera> m_OverlayCamera;
    Ref<Texture2D> m_White;
    Ref<Font> m_DefaultFont;
    bool m_DefaultFontTried = false;
    std::optional<Rect> m_SafeArea;
    Runtime::HookId m_Hook = 0;
};

}  // namespace Engine
