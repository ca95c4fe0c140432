#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "framework/loading/PictureLoadContextInfo.h"

namespace PelkoParade::UI {

// The thumbnail load of every picture view: the finished (painted) look of a finished picture,
// falling back once to the plain look when that fails without being cut short. The picture is
// decoded at the size the image shows it (see TextureLoadManager::LoadPicture).
class PictureThumbnail {
public:
    using Finish = std::function<void(Engine::Texture2D*, KavoFramWork::PictureLoadContextInfo)>;

    // Loads the picture into the raw image; onFinish hears the texture or null with the context,
    // only while the owner lives. Answers of a load superseded on the same image are dropped.
    static void LoadPictureSmart(Engine::Component& owner, Engine::RawImage* rawImage,
                                 const std::string& picNameID, bool isFinish, Finish onFinish);
    // Whether the load was cut short (aborted locally or on the network).
    static bool WasAborted(const KavoFramWork::PictureLoadContextInfo& context);
    // The longer side of the image on the screen, in pixels (its scales and its canvas's, at least
    // its laid-out size); 0 when it is not on a canvas.
    static int ShownSide(const Engine::RawImage& rawImage);
};

}  // namespace PelkoParade::UI
