/*
 * Takes photos in two halves: RenderPhoto makes a target, fits the camera and renders; ReadPhoto
 * scales the result, destroys the target and switches the camera's object off. TakePhotoSync runs
 * the halves back to back, while TakePhoto puts an end-of-frame wait between them. CameraFocusOn
 * uses the same fit but renders nothing itself and leaves the camera on. Awake has to run first,
 * since it finds the camera and records the settings that CloseRTCamera puts back.
 */
#include "services/export/PaintRTController.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/routine/YieldInstruction.h"
#include "services/export/TextureResize.h"

namespace PaintSVG {

void PaintRTController::Awake() {
    PhotoCamera = GetSceneObject()->GetComponentInChildren<Engine::Camera>(true);
    if (PhotoCamera) {
        // Recorded before any fit, because FitCamera overwrites both values.
        m_orthographicSize = PhotoCamera->GetOrthographicSize();
        m_cameraRect = PhotoCamera->GetRect();
    }
}

OnSavePictureArgs PaintRTController::TakePhotoSync(Engine::SceneObject* photoTarget, int size, float aspect) {
    Engine::RenderTexture* target = RenderPhoto(photoTarget, aspect);
    return target != nullptr ? ReadPhoto(target, size, aspect) : OnSavePictureArgs{};
}

void PaintRTController::TakePhoto(Engine::SceneObject* photoTarget, int size, float aspect,
                                  std::function<void(OnSavePictureArgs)> onFinish) {
    StartRoutine(PhotoRoutine(photoTarget, size, aspect, std::move(onFinish)));
}

Engine::Routine PaintRTController::PhotoRoutine(Engine::SceneObject* photoTarget, int size, float aspect,
                                                std::function<void(OnSavePictureArgs)> onFinish) {
    Engine::Ref<Engine::RenderTexture> target(RenderPhoto(photoTarget, aspect));
    co_await Engine::WaitForEndOfFrame{};
    // The target is tested again after the wait; an empty one gives a photo with a null texture,
    // and onFinish is still called.
    OnSavePictureArgs photo = target ? ReadPhoto(target.Get(), size, aspect) : OnSavePictureArgs{};
    if (onFinish) {
        onFinish(photo);
    } else if (photo.PictureTexture2D != nullptr) {
        // The receiver owns the texture, so without a receiver it has to be destroyed here.
        Engine::Object::DestroyImmediate(photo.PictureTexture2D);
    }
}

Engine::RenderTexture* PaintRTController::RenderPhoto(Engine::SceneObject* photoTarget, float aspect) {
    // An aspect of 0.75 gives 0.75 * 2048 = 1536. A zero or negative aspect, or one below 1/2048,
    // gives no positive width and is refused before a target is created.
    const int width = static_cast<int>(std::floor(aspect * static_cast<float>(kRenderHeight)));
    if (!PhotoCamera || photoTarget == nullptr || width <= 0) {
        return nullptr;
    }
    PhotoCamera->GetSceneObject()->SetActive(true);
    auto* target = Engine::RenderTexture::Create(width, kRenderHeight, kDepthBits);
    PhotoCamera->SetTargetTexture(target);
    // FitCamera reads the camera's aspect, so the target must already be set.
    FitCamera(photoTarget);
    PhotoCamera->Render();
    return target;
}

OnSavePictureArgs PaintRTController::ReadPhoto(Engine::RenderTexture* target, int size, float aspect) {
    OnSavePictureArgs photo;
    // The height is cut to a whole number: size 512 at aspect 0.75 gives 682.
    photo.PictureTexture2D = KestinGame::TextureResize::RenderTextureToTexture2D_UseSizeMip(
        target, size, static_cast<int>(static_cast<float>(size) / aspect));
    if (PhotoCamera) {
        PhotoCamera->SetTargetTexture(nullptr);
        PhotoCamera->GetSceneObject()->SetActive(false);
    }
    Engine::RenderTexture::SetActive(nullptr);
    Engine::Object::DestroyImmediate(target);
    return photo;
}

// The target's bounds (w x h) fill a part of the whole target of aspect a, centred: its whole
// width when the bounds are wider than a, else its whole height; that part shows h world units
// high. A fit left from an earlier photo does not change a.
void PaintRTController::FitCamera(Engine::SceneObject* target) {
    const auto* renderer = target->GetComponent<Engine::MeshRenderer>();
    if (renderer == nullptr) {
        return;
    }
    const Engine::Bounds bounds = renderer->GetBounds();
    const float w = bounds.GetSize().x;
    const float h = bounds.GetSize().y;
    if (w <= 0.0f || h <= 0.0f) {
        return;
    }
    PhotoCamera->SetRect({0.0f, 0.0f, 1.0f, 1.0f});
    const float a = PhotoCamera->GetAspect();
    // Example with a = 0.75 and bounds 3 x 2: 1.5 is wider than a, so the view is 3 wide and 3 /
    // 0.75 = 4 high. The rect becomes full width, 2 / 4 = 0.5 high and starts at y = 0.25.
    const float viewHeight = w / h > a ? w / a : h;
    const float viewWidth = w / h > a ? w : h * a;
    PhotoCamera->SetOrthographicSize(h / 2.0f);
    PhotoCamera->SetRect(
        {(1.0f - w / viewWidth) / 2.0f, (1.0f - h / viewHeight) / 2.0f, w / viewWidth, h / viewHeight});
}

void PaintRTController::CameraFocusOn(Engine::SceneObject* target, Engine::RenderTexture* rt) {
    if (!PhotoCamera || target == nullptr) {
        return;
    }
    PhotoCamera->GetSceneObject()->SetActive(true);
    PhotoCamera->SetTargetTexture(rt);
    FitCamera(target);
}

void PaintRTController::CloseRTCamera() {
    if (!PhotoCamera) {
        return;
    }
    // This also destroys a texture handed to CameraFocusOn if it is still set, so its owner must
    // not use it afterwards.
    if (Engine::RenderTexture* target = PhotoCamera->GetTargetTexture()) {
        Engine::Object::DestroyImmediate(target);
    }
    PhotoCamera->SetTargetTexture(nullptr);
    PhotoCamera->SetRect(m_cameraRect);
    PhotoCamera->SetOrthographicSize(m_orthographicSize);
    PhotoCamera->GetSceneObject()->SetActive(false);
}

}  // namespace PaintSVG
