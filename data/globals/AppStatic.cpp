/*
 * Stores the flag before raising the event, which carries no value, so a listener reading it back
 * gets the new one.
 */
#include "data/globals/AppStatic.h"

#include "framework/core/events/UIBridge.h"

namespace PelkoParade::QD {

void AppStatic::SetNewGuideSceneReady(bool ready) {
    m_newGuideSceneReady = ready;
    if (KestinGame::UIBridge::NewGuideSceneReady.HasSubscribers()) {
        KestinGame::UIBridge::NewGuideSceneReady.Invoke();
    }
}

}  // namespace PelkoParade::QD
