#pragma once

#include <string>

#include "framework/core/events/KGame.h"

namespace PelkoParade::QD {

// What the data layer asks of the jigsaw game (the jigsaw core provides it). Main thread only.
class IJigsawLink {
public:
    virtual ~IJigsawLink() = default;
    // Whether the game is entered as the new-player guide.
    virtual bool IsNewGuideEnter() const = 0;
    // Deletes the picture's puzzle record file.
    virtual void DeleteRecordData(const std::string& picNameID) = 0;
    // The game registry's current game.
    virtual KestinGame::KGame GetCurrentGameType() const = 0;
    // Aborts the game being entered; the game registry's answer.
    virtual bool TryAbortEnterProgress() = 0;
};

}  // namespace PelkoParade::QD
