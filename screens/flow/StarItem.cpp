/*
 * Passes a star's tap to the BtnHandler set at that moment, so the handler may be assigned after
 * Bind.
 */
#include "screens/flow/StarItem.h"

#include "engine/core/SceneObject.h"

namespace PelkoParade::UI {

void StarItem::Bind() {
    // A second run would add another listener and report each tap twice.
    if (m_bound) {
        return;
    }
    m_bound = true;
    _image = GetSceneObject()->GetComponent<Engine::Image>();
    _btn = GetSceneObject()->GetComponent<Engine::Button>();
    if (_btn) {
        Engine::Ref<StarItem> self(this);
        _btn->GetOnClick().AddListener([self] {
            if (StarItem* star = self.Get(); star && star->BtnHandler) {
                star->BtnHandler(star);
            }
        });
    }
}

}  // namespace PelkoParade::UI
