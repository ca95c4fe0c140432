#pragma once

#include <string>

#include "screens/gallery/TextureViewComp.h"

namespace PelkoParade::UI {

// The network image of a UI icon (a theme's list or detail cover), from the icon cache or the CDN.
class NetIconBaseComp : public TextureViewComp {
public:
    // An empty name releases with the loading look; otherwise the loading look, then the load.
    void LoadNetImage(const std::string& picName);

protected:
    virtual void OnFinishLoadCoverImage(Engine::Texture2D* tex,
                                        KavoFramWork::PictureLoadContextInfo loadContextInfo);
};

}  // namespace PelkoParade::UI
