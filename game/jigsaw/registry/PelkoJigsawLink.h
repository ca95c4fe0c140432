#pragma once

#include "data/manager/IJigsawLink.h"

namespace KestinGame::Pelko {

// What the data layer asks of the jigsaw game: the guide entry, deleting a picture's record, the
// current game and aborting a game entry. The start-up wiring registers it (DataLinks::SetJigsaw).
class PelkoJigsawLink final : public PelkoParade::QD::IJigsawLink {
public:
    bool IsNewGuideEnter() const override;
    void DeleteRecordData(const std::string& picNameID) override;
    KGame GetCurrentGameType() const override;
    bool TryAbortEnterProgress() override;
};

}  // namespace KestinGame::Pelko
