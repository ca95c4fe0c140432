#pragma once

namespace PelkoParade::QD {

// Constants of the content and player data.
struct GlobalConst {
    // The class id of the daily pictures.
    static constexpr int kDailyPicClass = 9999;
    // The gallery's mixed list of all pictures.
    static constexpr int kPicClassId_All = 0;
    // The theme pictures.
    static constexpr int kPicClassId_Feature = 10;
    // The subscriber daily reward.
    static constexpr int VipDailyGemCount = 10;
    static constexpr int VipDailyHintCount = 3;

    // The debug-picture mode is never on.
    static constexpr bool DebugPic() { return false; }
};

}  // namespace PelkoParade::QD
