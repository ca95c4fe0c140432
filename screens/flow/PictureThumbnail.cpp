/*
 * Loads a picture's thumbnail at the pixel size the image takes up on the screen. LoadPictureSmart
 * measures the image once, asks for the painted or the plain look, and routes the result through a
 * callback that may ask once more for the plain one. Both requests use the same measured side.
 */
#include "screens/flow/PictureThumbnail.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/loading/CacheExtension.h"

namespace PelkoParade::UI {

using KavoFramWork::CacheExtension;
using KavoFramWork::LoadResultType;
using KavoFramWork::PicTextureType;
using KavoFramWork::PictureLoadContextInfo;

// An abort is kept apart from a real failure: LoadPictureSmart reports it as it is and does not
// try the plain look.
bool PictureThumbnail::WasAborted(const PictureLoadContextInfo& context) {
    return context.loadResultType == LoadResultType::Failed_NetLoadingAbort ||
           context.loadResultType == LoadResultType::Failed_LocalLoadingAbort;
}

int PictureThumbnail::ShownSide(const Engine::RawImage& rawImage) {
    const Engine::Canvas* canvas = rawImage.GetCanvas();
    if (canvas == nullptr) {
        return 0;
    }
    // The scales between the image and its canvas (a cell fitted to the screen's width), never
    // below one: a view that grows in from nothing is loaded for its full size.
    float scale = 1.0f;
    for (const Engine::SceneObject* at = rawImage.GetSceneObject();
         at != nullptr && at != canvas->GetSceneObject(); at = at->GetParent()) {
        // The larger axis counts, and abs keeps mirrored objects from turning the product
        // negative. Scales of 1.2 and 0.5 on the way up give 0.6, which is raised to 1 below.
        const Engine::Vector3 local = at->GetTransform()->GetLocalScale();
        scale *= std::max(std::abs(local.x), std::abs(local.y));
    }
    const Engine::Rect rect = rawImage.GetRectTransform().GetRect();
    // Example: a 200x150 rect with a canvas factor of 1.5 and a scale of 1.2 gives 200 * 1.5 * 1.2
    // = 360 pixels.
    const float pixels = std::max(rect.width, rect.height) * canvas->GetScaleFactor() * std::max(scale, 1.0f);
    return static_cast<int>(std::ceil(pixels - 0.01f));  // a whole number computed a hair above stays
}

void PictureThumbnail::LoadPictureSmart(Engine::Component& owner, Engine::RawImage* rawImage,
                                        const std::string& picNameID, bool isFinish, Finish onFinish) {
    // Without an image nothing is loaded and onFinish is not called.
    if (rawImage == nullptr) {
        return;
    }
    const PicTextureType type = isFinish ? PicTextureType::Paint_Low : PicTextureType::NoPaint_Low;
    // Held as a Ref because the image can be destroyed while the load runs; the answer checks it
    // before loading again.
    Engine::Ref<Engine::RawImage> image(rawImage);
    const int side = ShownSide(*rawImage);
    auto answer = [&owner, image, picNameID, isFinish, onFinish, side](Engine::Texture2D* texture,
                                                                       PictureLoadContextInfo context) {
        // The second load needs all four: no texture, a painted request, no abort and a living
        // image. It reports straight to onFinish, not to this lambda, so it cannot repeat itself.
        if (texture != nullptr || !isFinish || WasAborted(context) || !image) {
            onFinish(texture, context);
            return;
        }
        CacheExtension::LoadPicture(image.Get(), picNameID, PicTextureType::NoPaint_Low,
                                    KavoFramWork::PicAspectType::Normal, KavoFramWork::PicSourceType::Default,
                                    KavoFramWork::LoadPriority::Normal, false,
                                    CacheExtension::FinishCallback::From(&owner, onFinish), side);
    };
    CacheExtension::LoadPicture(rawImage, picNameID, type, KavoFramWork::PicAspectType::Normal,
                                KavoFramWork::PicSourceType::Default, KavoFramWork::LoadPriority::Normal,
                                false, CacheExtension::FinishCallback::From(&owner, answer), side);
}

}  // namespace PelkoParade::UI
