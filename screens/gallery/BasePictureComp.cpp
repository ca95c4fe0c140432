/*
 * Runs a thumbnail load from the picture name to the shown texture, with OnFinishLoadPicture as
 * the step a subclass can replace.
 */
#include "screens/gallery/BasePictureComp.h"

namespace PelkoParade::UI {

void BasePictureComp::LoadPicture(const std::string& picName, bool isFinish) {
    if (picName.empty()) {
        ReleaseTexture(true);
        return;
    }
    // Comes before the request, so that a load finishing at once is not covered again by the
    // loading look.
    OnStartLoadPicture();
    LoadPictureSmart(picName, isFinish,
                     [this](Engine::Texture2D* tex, KavoFramWork::PictureLoadContextInfo context) {
                         OnFinishLoadPicture(tex, context);
                     });
}

void BasePictureComp::LoadPictureSmart(const std::string& picNameID, bool isFinish,
                                       PictureThumbnail::Finish onFinish) {
    // Without an image no load starts and onFinish is not called.
    if (Engine::RawImage* image = rawImage()) {
        PictureThumbnail::LoadPictureSmart(*this, image, picNameID, isFinish, std::move(onFinish));
    }
}

void BasePictureComp::OnFinishLoadPicture(Engine::Texture2D* tex, KavoFramWork::PictureLoadContextInfo) {
    ShowLoadedTexture(tex);
}

}  // namespace PelkoParade::UI
