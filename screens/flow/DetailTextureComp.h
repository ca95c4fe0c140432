#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace PelkoParade::UI {

// The picture preview of the dialogs: a raw image ("Panel/Picture") shown in its panel ("Panel")
// once the picture's coloured or plain thumbnail has loaded, with a loading object ("Loading")
// while it waits.
class DetailTextureComp final : public Engine::Behaviour {
public:
    // Loads the painted look of a finished picture, else the plain look; an empty name releases.
    void LoadPicture(const std::string& levelName, bool isFinish);
    // Clears the image (its cached texture is given back) and hides the panel.
    void ReleasePic();

private:
    void Bind();
    void ShowTexture(Engine::Texture2D* texture);

    Engine::Ref<Engine::RectTransform> imagePanel;
    Engine::Ref<Engine::RawImage> image;
    Engine::Ref<Engine::SceneObject> loadingObj;
    bool m_Bound = false;
};

}  // namespace PelkoParade::UI
