#pragma once

#include <string>

#include "screens/flow/PictureThumbnail.h"
#include "screens/gallery/TextureViewComp.h"

namespace PelkoParade::UI {

// The thumbnail of a picture cell: the painted look of a finished picture (falling back once to
// the plain look), else the plain look, loaded through the picture loader.
class BasePictureComp : public TextureViewComp {
public:
    // An empty name releases with the loading look; otherwise the loading look, then the load.
    void LoadPicture(const std::string& picName, bool isFinish);
    void LoadPictureSmart(const std::string& picNameID, bool isFinish, PictureThumbnail::Finish onFinish);

protected:
    virtual void OnFinishLoadPicture(Engine::Texture2D* tex,
                                     KavoFramWork::PictureLoadContextInfo loadContextInfo);
};

}  // namespace PelkoParade::UI
