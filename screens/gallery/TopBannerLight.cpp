/*
 * Draws the page dots from a pool of copies of one template. SetLightCount hides the whole pool,
 * shows the first dots again and makes copies just for the shortfall, so the pool never shrinks.
 * It does not choose a look, so SetLightSelect must follow it to mark the current page.
 */
#include "screens/gallery/TopBannerLight.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "framework/ui/GameHelper.h"
#include "screens/flow/UIChild.h"

namespace PelkoParade::UI {

void TopBannerLight::Bind() {
    if (m_bound) {
        return;
    }
    m_bound = true;
    lightRoot = UIChild::Get<Engine::HorizontalLayoutGroup>(*this, "Root");
    if (Engine::SceneObject* dot = UIChild::Object(*this, "Root/Dot")) {
        lightTemplate = dot->GetComponent<TopBannerLightItem>();
        if (!lightTemplate) {
            lightTemplate = dot->AddComponent<TopBannerLightItem>();
        }
        lightTemplate->Bind();
        dot->SetActive(false);
    }
}

void TopBannerLight::Init() {
    Bind();
    if (lightRoot) {
        // Multiplies the spacing already set, so a second Init would scale it again. On a canvas
        // 1440 wide, a spacing of 12 becomes 12 * 1440 / 1080 = 16.
        lightRoot->SetSpacing(lightRoot->GetSpacing() * KavoFramWork::GameHelper::GetCanvasSize().x /
                              1080.0f);
    }
}

void TopBannerLight::SetLightCount(int count) {
    Bind();
    // With a count of 1 the row is off, yet its first dot is still switched on below, so
    // ShownCount, which reads each dot's own flag, returns 1.
    GetSceneObject()->SetActive(count > 1);
    HideAllLight();
    for (int i = 0; i < count && lightTemplate; ++i) {
        if (i >= static_cast<int>(lightList.size())) {
            Engine::SceneObject* copy =
                Engine::Instantiate(lightTemplate->GetSceneObject(), lightRoot->GetSceneObject());
            if (copy == nullptr) {
                return;
            }
            TopBannerLightItem* item = copy->GetComponent<TopBannerLightItem>();
            item = item != nullptr ? item : copy->AddComponent<TopBannerLightItem>();
            item->Bind();
            lightList.emplace_back(item);
        }
        lightList[static_cast<std::size_t>(i)]->Show();
    }
}

void TopBannerLight::SetLightSelect(int index) {
    for (std::size_t i = 0; i < lightList.size(); ++i) {
        if (lightList[i]) {
            lightList[i]->SetStatus(static_cast<int>(i) == index);
        }
    }
}

void TopBannerLight::HideAllLight() {
    for (Engine::Ref<TopBannerLightItem>& light : lightList) {
        if (light) {
            light->Hide();
        }
    }
}

int TopBannerLight::ShownCount() const {
    int shown = 0;
    for (const Engine::Ref<TopBannerLightItem>& light : lightList) {
        shown += light && light->GetSceneObject()->GetActiveSelf() ? 1 : 0;
    }
    return shown;
}

}  // namespace PelkoParade::UI
