#pragma once

#include <optional>
#include <string>

#include "data/globals/PictureClass.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "framework/core/events/IPictureWindowAgent.h"
#include "framework/core/events/PicViewType.h"
#include "framework/core/events/SpecialPelkoGameCustomData.h"

namespace KestinGame::Pelko {

// How a picture is unlocked for play.
struct PictureUnlockData {
    enum class UnlockType : int { onlyVideo = 0, notLock = 1 };
    UnlockType unlockType = UnlockType::notLock;
};

// The start context of a puzzle: where its picture was tapped, travelling with it to the game
// and back to the finish view.
class SpecialPelkoGameCustomData {
public:
    using PicViewType = PelkoParade::UI::PicViewType;
    using IPictureWindowAgent = PelkoParade::UI::IPictureWindowAgent;

    SpecialPelkoGameCustomData(PicViewType viewType, IPictureWindowAgent* window);
    SpecialPelkoGameCustomData(PicViewType viewType, IPictureWindowAgent* window,
                               std::optional<PelkoParade::QD::PictureClass> pictureClass,
                               PictureUnlockData unlockType, int indexInList);

    PicViewType picViewType;
    // The category shown where the picture was tapped, or none.
    std::optional<PelkoParade::QD::PictureClass> pictureClass;
    PictureUnlockData unlockData;
    int indexInList = -1;

    // The window that showed the picture; null once that window is destroyed.
    IPictureWindowAgent* GetPictureWindow() const;
    // The picture's on-screen cell in that window, or null without one.
    Engine::RectTransform* GetPictureRectTransform(const std::string& picNameID) const;

private:
    IPictureWindowAgent* m_Window = nullptr;
    Engine::Ref<Engine::Object> m_WindowLife;  // guards m_Window when the agent is an engine object
    bool m_WindowIsObject = false;
};

}  // namespace KestinGame::Pelko
