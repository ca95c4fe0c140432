#pragma once

namespace KestinGame::Pelko {

// Why the board saves its record; the save does not depend on it.
enum class RecordReason : int {
    BackToMain = 0,
    GameFinish = 1,
    GameOperate = 2,
};

}  // namespace KestinGame::Pelko
