/*
 * Both agents look up the current skin in their own list and apply the entry's active flag at
 * once, without a tween: one to the graphic, the other to the whole object. A skin that has no
 * entry leaves the state as the last skin set it.
 */
#include "framework/ui/UISkinAgent_Active.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace PelkoParade {

namespace {

// The first entry wins if a skin is listed twice. The result points into the list, so it must not
// outlive a change to it.
const SkinInfo_Active* Find(const std::vector<SkinInfo_Active>& list, UISkinType skin) {
    auto found = std::find_if(list.begin(), list.end(),
                              [skin](const SkinInfo_Active& info) { return info.skinType == skin; });
    return found != list.end() ? &*found : nullptr;
}

}  // namespace

void UISkinAgent_Active::Awake() {
    m_Graphic = GetComponent<Engine::Graphic>();
    BaseSkinAgent::Awake();
}

void UISkinAgent_Active::RefreshSkin(bool tween) {
    (void)tween;
    const SkinInfo_Active* entry = Find(m_SkinInfoList, GetCurrentSkinType());
    if (m_Graphic && entry != nullptr) {
        m_Graphic->SetEnabled(entry->active);
    }
}

void UISkinAgent_Active_Pro::ChangeSkin(UISkinType skin) {
    if (skin != GetCurrentSkinType()) {
        // Adopted first, because RefreshSkin looks up the current skin type.
        Adopt(skin);
        RefreshSkin(true);
    }
}

void UISkinAgent_Active_Pro::RefreshSkin(bool tween) {
    (void)tween;
    if (const SkinInfo_Active* entry = Find(m_SkinInfoList, GetCurrentSkinType())) {
        GetSceneObject()->SetActive(entry->active);
    }
}

}  // namespace PelkoParade
