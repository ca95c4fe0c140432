#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "framework/loading/PictureLoadContextInfo.h"

namespace PelkoParade::UI {

// The thumbnail load of every picture view: the finished (painted) look of a finished picture,
// falling back once to the plain look when that fails without being cut short.
class PictureThumbnail {
public:
    using Finish = std::function<void(Engine::Texture2D*, KavoFramWork::PictureLoadContextInfo)>;

    // Loads the picture into the raw image; onFinish hears the texture or null with the context,
    // only while the owner lives. Answers of a load superseded on the same image are dropped.
    static void LoadPictureSmart(Engine::Component& owner, Engine::RawImage* rawImage,
                                 const std::string& picNameID, bool isFinish, Finish onFinish);
    // Whether the load was cut short (aborted locally or on the network).
    static bool WasAborted(const KavoFramWork::PictureLoadContextInfo& context);
};

}  // namespace PelkoParade::UI
