#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "framework/ui/BaseSkinAgent.h"
#include "framework/ui/SkinInfo.h"

namespace PelkoParade {

// Enables or disables the graphic on its object for each skin.
class UISkinAgent_Active final : public BaseSkinAgent {
public:
    std::vector<SkinInfo_Active> m_SkinInfoList;

protected:
    void Awake() override;
    void RefreshSkin(bool tween) override;

private:
    Engine::Ref<Engine::Graphic> m_Graphic;
};

// Shows or hides its whole object for each skin; a hidden object is shown again by a change.
class UISkinAgent_Active_Pro final : public BaseSkinAgent {
public:
    std::vector<SkinInfo_Active> m_SkinInfoList;

    void ChangeSkin(UISkinType skin) override;

protected:
    void RefreshSkin(bool tween) override;
};

}  // namespace PelkoParade
