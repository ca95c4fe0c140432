/*
 * Carries where a puzzle was started from and finds the picture's cell again later. The window is
 * kept as a plain pointer beside a life reference, and each lookup goes through GetPictureWindow,
 * so a destroyed window yields null instead of a stale pointer.
 */
#include "game/jigsaw/core/SpecialPelkoGameCustomData.h"

namespace KestinGame::Pelko {

// Fills in no category, the default notLock state and -1 for no list position.
SpecialPelkoGameCustomData::SpecialPelkoGameCustomData(PicViewType viewType, IPictureWindowAgent* window)
    : SpecialPelkoGameCustomData(viewType, window, std::nullopt, {}, -1) {}

// The window must be alive or null here, as the cast inspects it. m_WindowIsObject is set from
// m_WindowLife, so m_WindowLife must stay declared before it. It records whether the agent was an
// engine object at the start, which later tells a destroyed window from an agent that never was
// one.
SpecialPelkoGameCustomData::SpecialPelkoGameCustomData(
    PicViewType viewType, IPictureWindowAgent* window,
    std::optional<PelkoParade::QD::PictureClass> pictureClass, PictureUnlockData unlockType, int indexInList)
    : picViewType(viewType),
      pictureClass(std::move(pictureClass)),
      unlockData(unlockType),
      indexInList(indexInList),
      m_Window(window),
      m_WindowLife(dynamic_cast<Engine::Object*>(window)),
      m_WindowIsObject(m_WindowLife) {}

SpecialPelkoGameCustomData::IPictureWindowAgent* SpecialPelkoGameCustomData::GetPictureWindow() const {
    // A window is an engine object; one that is gone reads null. Any other agent is the caller's.
    if (m_WindowIsObject && !m_WindowLife) {
        return nullptr;
    }
    return m_Window;
}

Engine::RectTransform* SpecialPelkoGameCustomData::GetPictureRectTransform(
    const std::string& picNameID) const {
    IPictureWindowAgent* window = GetPictureWindow();
    return window != nullptr ? window->GetPictureRectTransform(picNameID) : nullptr;
}

}  // namespace KestinGame::Pelko
