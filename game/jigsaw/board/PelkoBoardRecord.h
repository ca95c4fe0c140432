#pragma once

#include <memory>

#include "game/jigsaw/core/PelkoRecordData.h"

namespace KestinGame::Pelko {

class PelkoBoardCtrl;

// Turns the table into a record and a record back into the table.
class PelkoBoardRecord {
public:
    explicit PelkoBoardRecord(PelkoBoardCtrl& board) : m_Board(board) {}

    // The record of the table now: completed ids, loose tiles (moving ones at their move's end),
    // their groups and the tray order when the tray is shown.
    std::unique_ptr<PelkoRecordData> Build() const;
    // Restores completed and loose tiles and the links between true grid neighbours; ids the
    // board does not have, and repeated ids, are skipped.
    void Apply(const PelkoRecordData& record);

private:
    void ApplyFinished(const PelkoRecordData& record);
    void ApplyIdle(const PelkoRecordData& record);
    void ApplyLinks(const PelkoRecordData& record);
    void AddGroups(PelkoRecordData& record) const;

    PelkoBoardCtrl& m_Board;
};

}  // namespace KestinGame::Pelko
