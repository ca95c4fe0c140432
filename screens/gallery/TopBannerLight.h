#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "screens/gallery/TopBannerLightItem.h"

namespace PelkoParade::UI {

// The page dots under the carousel: a row ("Root", a horizontal layout group) of copies of the
// dot template ("Root/Dot"), one per shown banner; hidden with fewer than two banners.
class TopBannerLight final : public Engine::Behaviour {
public:
    // Binds the parts and scales the dots' spacing to the canvas width.
    void Init();
    void SetLightCount(int count);
    void SetLightSelect(int index);
    void HideAllLight();
    int ShownCount() const;
    const std::vector<Engine::Ref<TopBannerLightItem>>& Lights() const { return lightList; }

private:
    void Bind();

    Engine::Ref<TopBannerLightItem> lightTemplate;
    Engine::Ref<Engine::HorizontalLayoutGroup> lightRoot;
    std::vector<Engine::Ref<TopBannerLightItem>> lightList;
    bool m_bound = false;
};

}  // namespace PelkoParade::UI
