/*
 * Puts a named picture on an icon's raw image: the name goes through the picture cache, and the
 * finish handler passes the texture to the base class.
 */
#include "screens/gallery/NetIconBaseComp.h"

#include "framework/loading/CacheExtension.h"

namespace PelkoParade::UI {

using KavoFramWork::CacheExtension;

void NetIconBaseComp::LoadNetImage(const std::string& picName) {
    if (picName.empty()) {
        ReleaseTexture(true);
        return;
    }
    OnStartLoadPicture();
    CacheExtension::LoadPicture(
        rawImage(), picName, KavoFramWork::PicTextureType::NetImageIcon, KavoFramWork::PicSourceType::Default,
        CacheExtension::FinishCallback::From(
            this, [this](Engine::Texture2D* tex, KavoFramWork::PictureLoadContextInfo context) {
                OnFinishLoadCoverImage(tex, context);
            }));
}

// The callback lands here through a virtual call, so a subclass can override it; the load context
// goes unused.
void NetIconBaseComp::OnFinishLoadCoverImage(Engine::Texture2D* tex, KavoFramWork::PictureLoadContextInfo) {
    ShowLoadedTexture(tex);
}

}  // namespace PelkoParade::UI
