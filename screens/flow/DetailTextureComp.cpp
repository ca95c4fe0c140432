/*
 * Switches a picture preview between waiting, shown and released. LoadPicture sets the waiting
 * look and requests the thumbnail, whose callback passes the texture to ShowTexture. Both public
 * methods bind the child objects themselves, so neither needs an earlier set-up call.
 */
#include "screens/flow/DetailTextureComp.h"

#include "framework/loading/CacheExtension.h"
#include "screens/flow/PictureThumbnail.h"
#include "screens/flow/UIChild.h"

namespace PelkoParade::UI {

void DetailTextureComp::Bind() {
    if (m_Bound) {
        return;
    }
    m_Bound = true;
    imagePanel = UIChild::Get<Engine::RectTransform>(*this, "Panel");
    image = UIChild::Get<Engine::RawImage>(*this, "Panel/Picture");
    loadingObj = UIChild::Object(*this, "Loading");
}

void DetailTextureComp::LoadPicture(const std::string& levelName, bool isFinish) {
    Bind();
    if (levelName.empty()) {
        ReleasePic();
        return;
    }
    // The waiting look is set before the request, so a callback that came at once would not have
    // its picture hidden again.
    if (loadingObj) {
        loadingObj->SetActive(true);
    }
    if (imagePanel) {
        imagePanel->GetSceneObject()->SetActive(false);
    }
    PictureThumbnail::LoadPictureSmart(
        *this, image.Get(), levelName, isFinish,
        [this](Engine::Texture2D* texture, KavoFramWork::PictureLoadContextInfo) {
            // A null texture changes nothing: the panel stays hidden and the loading object stays
            // on.
            if (texture != nullptr) {
                ShowTexture(texture);
            }
        });
}

void DetailTextureComp::ShowTexture(Engine::Texture2D* texture) {
    KavoFramWork::CacheExtension::SetTexture(image.Get(), texture);
    if (imagePanel) {
        imagePanel->GetSceneObject()->SetActive(true);
    }
    if (loadingObj) {
        loadingObj->SetActive(false);
    }
}

void DetailTextureComp::ReleasePic() {
    Bind();
    KavoFramWork::CacheExtension::SetTexture(image.Get(), nullptr);
    if (imagePanel) {
        imagePanel->GetSceneObject()->SetActive(false);
    }
}

}  // namespace PelkoParade::UI
