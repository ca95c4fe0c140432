#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "framework/loading/PictureLoadContextInfo.h"

namespace PelkoParade::UI {

// The shared part of the thumbnail and icon views: a raw image ("Picture") that a network
// texture loads into, a loading overlay ("Loading") while it waits, shown and hidden through
// its IPicLoading when it has one, and a panel ("Top", optional) shown only over a texture.
class TextureViewComp : public Engine::Behaviour {
public:
    // Told after each load whether a texture arrived.
    std::function<void(bool)> onFinishLoadTexture;

    void SetFinishLoadTextureHandle(std::function<void(bool)> handle) {
        onFinishLoadTexture = std::move(handle);
    }
    // Gives the texture back; with the loading look the overlay shows and the top panel hides.
    void ReleaseTexture(bool showLoadingUI);
    void Release() { OnRelease(); }
    // The overlay is off and the image holds a texture.
    bool TextureIsReady();
    Engine::RawImage* rawImage();

    virtual void ShowOrHideLoadingObj(bool show, bool ani);

protected:
    virtual void OnReleaseTexture();
    // The texture given back and the object destroyed.
    virtual void OnRelease();
    // The overlay at once, the top panel off.
    virtual void OnStartLoadPicture();
    // A texture is shown fitted, the overlay fades, the top panel shows; then the handle hears it.
    void ShowLoadedTexture(Engine::Texture2D* tex);
    void Bind();

private:
    Engine::Ref<Engine::RawImage> m_rawImage;
    Engine::Ref<Engine::SceneObject> loadingObj;
    Engine::Ref<Engine::SceneObject> topPanel;
    bool m_Bound = false;
};

}  // namespace PelkoParade::UI
