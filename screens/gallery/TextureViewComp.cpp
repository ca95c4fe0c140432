/*
 * Switches a picture view between its loading look and its texture look, finding the child objects
 * on first use.
 */
#include "screens/gallery/TextureViewComp.h"

#include "framework/loading/CacheExtension.h"
#include "screens/flow/IPicLoading.h"
#include "screens/flow/UIChild.h"

namespace PelkoParade::UI {

void TextureViewComp::Bind() {
    if (m_Bound) {
        return;
    }
    // Set before the lookups, so they run once even when a child is not found.
    m_Bound = true;
    m_rawImage = UIChild::Get<Engine::RawImage>(*this, "Picture");
    loadingObj = UIChild::Object(*this, "Loading");
    topPanel = UIChild::OptionalObject(*this, "Top");
}

Engine::RawImage* TextureViewComp::rawImage() {
    Bind();
    return m_rawImage.Get();
}

void TextureViewComp::ShowOrHideLoadingObj(bool show, bool ani) {
    Bind();
    if (!loadingObj) {
        return;
    }
    if (auto* loading = loadingObj->GetComponent<IPicLoading>()) {
        if (show) {
            loading->ShowLoading(ani, nullptr);
        } else {
            loading->HideLoading(ani, nullptr);
        }
        return;
    }
    loadingObj->SetActive(show);
}

void TextureViewComp::ReleaseTexture(bool showLoadingUI) {
    OnReleaseTexture();
    if (showLoadingUI) {
        ShowOrHideLoadingObj(true, false);
        // topPanel is read without a Bind here; it relies on the calls above having bound the
        // children, which an override must keep up.
        if (topPanel) {
            topPanel->SetActive(false);
        }
    }
}

bool TextureViewComp::TextureIsReady() {
    Bind();
    // An overlay object still active during its fade counts as not ready, even with the texture
    // already set.
    return loadingObj && !loadingObj->GetActiveSelf() && m_rawImage && m_rawImage->GetTexture() != nullptr;
}

void TextureViewComp::OnReleaseTexture() {
    KavoFramWork::CacheExtension::SetTexture(rawImage(), nullptr);
}

void TextureViewComp::OnRelease() {
    OnReleaseTexture();
    Engine::Object::Destroy(GetSceneObject());
}

void TextureViewComp::OnStartLoadPicture() {
    ShowOrHideLoadingObj(true, false);
    if (topPanel) {
        topPanel->SetActive(false);
    }
}

void TextureViewComp::ShowLoadedTexture(Engine::Texture2D* tex) {
    if (tex != nullptr) {
        KavoFramWork::CacheExtension::SetTexture(rawImage(), tex, true);
        ShowOrHideLoadingObj(false, true);
        if (topPanel) {
            topPanel->SetActive(true);
        }
    }
    // A null texture leaves the overlay as it is, but the handle still hears false.
    if (onFinishLoadTexture) {
        onFinishLoadTexture(tex != nullptr);
    }
}

}  // namespace PelkoParade::UI
