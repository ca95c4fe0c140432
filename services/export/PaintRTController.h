#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/routine/Routine.h"
#include "services/export/OnSavePictureArgs.h"

namespace PaintSVG {

// Takes a photo of a scene object with the photo camera (the first camera among the children,
// inactive ones too): the camera is fitted to the object's mesh bounds inside a 2048-high
// target of the photo's aspect, renders once, and the target is scaled down to the photo's size.
// The fit stays until CloseRTCamera, which restores the camera's first settings.
class PaintRTController final : public Engine::Behaviour {
public:
    static constexpr int kRenderHeight = 2048;
    static constexpr int kDepthBits = 24;

    // The photo at once: size wide and size / aspect high.
    OnSavePictureArgs TakePhotoSync(Engine::SceneObject* photoTarget, int size, float aspect);
    // Renders now, reads the photo back at the end of the frame, then calls onFinish with it.
    void TakePhoto(Engine::SceneObject* photoTarget, int size, float aspect,
                   std::function<void(OnSavePictureArgs)> onFinish);
    // Shows the target through the camera into rt, fitted as for a photo.
    void CameraFocusOn(Engine::SceneObject* target, Engine::RenderTexture* rt);
    // Destroys the camera's target, restores its first settings and deactivates it.
    void CloseRTCamera();

    Engine::Camera* photoCamera() const { return PhotoCamera.Get(); }

protected:
    void Awake() override;

private:
    // Steps 1 to 3: a target of the aspect, the fit, one render; null without camera or target.
    Engine::RenderTexture* RenderPhoto(Engine::SceneObject* photoTarget, float aspect);
    // Steps 4 and 5: the scaled photo; the target destroyed and the camera's object off.
    OnSavePictureArgs ReadPhoto(Engine::RenderTexture* target, int size, float aspect);
    void FitCamera(Engine::SceneObject* target);
    Engine::Routine PhotoRoutine(Engine::SceneObject* photoTarget, int size, float aspect,
                                 std::function<void(OnSavePictureArgs)> onFinish);

    Engine::Ref<Engine::Camera> PhotoCamera;
    float m_orthographicSize = 5.0f;
    Engine::Rect m_cameraRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace PaintSVG
