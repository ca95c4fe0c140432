/*
 * Finds the six size-named children on first use and activates only the one whose index equals the
 * size's enum value.
 */
#include "game/jigsaw/ui/SelectShadowComp.h"

namespace KestinGame::Pelko::UI {

void SelectShadowComp::Bind() {
    if (m_Bound) {
        return;
    }
    m_Bound = true;
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        m_Shadows[i] = GetSceneObject()->FindChild(kNames[i]);
    }
}

void SelectShadowComp::SetShadow(PelkoMapSizeType size) {
    Bind();
    const int shown = static_cast<int>(size);
    for (std::size_t i = 0; i < m_Shadows.size(); ++i) {
        if (m_Shadows[i]) {
            // This comparison ties the order of kNames to the enum's values.
            m_Shadows[i]->SetActive(static_cast<int>(i) == shown);
        }
    }
}

}  // namespace KestinGame::Pelko::UI
