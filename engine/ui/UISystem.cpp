/*
 * Prepares the UI once per frame, after late update: the overlay camera is matched to the screen,
 * canvases are placed, then marked layouts are rebuilt. Canvases and layout roots collect in lists
 * between those passes. The overlay camera, white texture and default font are made on first
 * request and kept in references for later calls.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/IPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Engine {

UISystem::UISystem() {
    m_Hook = Runtime::Current().AddFrameHook(FramePhase::AfterLateUpdate, [this] { Prepare(); });
}

UISystem::~UISystem() {
    // The runtime may already be gone at this point, and its hooks with it.
    if (Runtime* runtime = Runtime::CurrentOrNull()) {
        runtime->RemoveFrameHook(m_Hook);
    }
}

UISystem& UISystem::Get() {
    return Runtime::Current().GetService<UISystem>();
}

void UISystem::AddCanvas(Canvas* canvas) {
    if (std::find(m_Canvases.begin(), m_Canvases.end(), canvas) == m_Canvases.end()) {
        m_Canvases.push_back(canvas);
    }
    // Called for its side effect: the camera exists from the first canvas on.
    GetOverlayCamera();
}

void UISystem::RemoveCanvas(Canvas* canvas) {
    std::erase(m_Canvases, canvas);
}

void UISystem::MarkLayoutRoot(SceneObject* root) {
    for (const Ref<SceneObject>& known : m_LayoutRoots) {
        if (known.Get() == root) {
            return;
        }
    }
    m_LayoutRoots.emplace_back(root);
}

std::vector<Ref<SceneObject>> UISystem::TakeLayoutRoots() {
    std::vector<Ref<SceneObject>> roots;
    // The swap leaves the member list empty, so roots marked while the caller works through these
    // are collected for the next round.
    roots.swap(m_LayoutRoots);
    return roots;
}

void UISystem::Prepare() {
    SyncOverlayCamera();
    // A copy, so a canvas added or removed during placement does not disturb the loop.
    std::vector<Canvas*> canvases = m_Canvases;
    for (Canvas* canvas : canvases) {
        canvas->UpdatePlacement();
    }
    // A layout pass can change sizes that mark further layouts; a few rounds settle nested ones.
    for (int round = 0; round < 4 && !m_LayoutRoots.empty(); ++round) {
        LayoutRebuilder::RebuildDirty();
    }
}

Camera& UISystem::GetOverlayCamera() {
    if (!m_OverlayCamera) {
        SceneObject* object = SceneObject::Create("UI Overlay Camera");
        object->SetHideInHierarchy(true);
        Runtime::Current().GetSceneManager().KeepAcrossScenes(object);
        Camera* camera = object->AddComponent<Camera>();
        camera->SetClearFlags(CameraClearFlags::Nothing);
        // The mask has one bit per layer: layer 5 gives 1 << 5 = 32, so this camera draws that
        // layer alone.
        camera->SetCullingMask(1 << kUILayer);
        camera->SetDepth(1.0e6f);
        camera->SetNearClipPlane(0.0f);
        camera->SetFarClipPlane(2000.0f);
        // Must be set before the sync below, which reads this reference and returns when it is
        // empty.
        m_OverlayCamera = camera;
        // Syncs again right before drawing, so a screen size or camera change made after Prepare
        // still counts.
        camera->AddPreRenderCallback([this](Camera&) { SyncOverlayCamera(); });
        SyncOverlayCamera();
    }
    return *m_OverlayCamera;
}

void UISystem::SyncOverlayCamera() {
    Camera* camera = m_OverlayCamera.Get();
    if (camera == nullptr) {
        return;
    }
    // Alone on the screen it clears it; over other cameras it draws on top of their picture.
    std::vector<Camera*> cameras = Camera::GetAllCameras();
    // Cameras that render into a texture do not count, since they put nothing on the screen.
    bool alone = std::none_of(cameras.begin(), cameras.end(), [camera](Camera* other) {
        return other != camera && other->GetTargetTexture() == nullptr;
    });
    camera->SetClearFlags(alone ? CameraClearFlags::SolidColor : CameraClearFlags::Nothing);
    camera->SetBackgroundColor(Color::Black());
    Vector2Int size = GetScreenSize();
    // The orthographic size is half the visible height. On a 1920 x 1080 screen it is 540 with the
    // camera at (960, 540), so world (0, 0) is the bottom-left corner and one unit is one pixel.
    camera->SetOrthographicSize(static_cast<float>(size.y) * 0.5f);
    camera->GetTransform()->SetPosition(
        Vector3{static_cast<float>(size.x) * 0.5f, static_cast<float>(size.y) * 0.5f, -1000.0f});
}

Texture2D& UISystem::GetWhiteTexture() {
    if (!m_White) {
        Texture2D* white = Texture2D::Create(4, 4, "UI White");
        for (Color32& pixel : white->GetRawPixels()) {
            pixel = Color32{255, 255, 255, 255};
        }
        white->Apply();
        m_White = white;
    }
    return *m_White;
}

Font* UISystem::GetDefaultFont() {
    if (!m_DefaultFont && !m_DefaultFontTried) {
        // Set before loading, so a missing font is tried once and later calls return null without
        // another attempt.
        m_DefaultFontTried = true;
        std::string dir = Runtime::Current().GetSettings().GetString("font-dir", Font::kDefaultDir);
        m_DefaultFont = Font::Load(dir + "/" + Font::kDefaultFile);
    }
    return m_DefaultFont.Get();
}

Vector2Int UISystem::GetScreenSize() const {
    return Runtime::Current().GetPlatform().GetScreenSize();
}

void UISystem::SetScreenSize(Vector2Int size) {
    Runtime::Current().GetPlatform().SetWindowSize(size.x, size.y);
}

Rect UISystem::GetSafeArea() const {
    if (m_SafeArea) {
        return *m_SafeArea;
    }
    // Worked out on each call, so without a set area the result follows screen size changes.
    Vector2Int size = GetScreenSize();
    return Rect{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
}

}  // namespace Engine
